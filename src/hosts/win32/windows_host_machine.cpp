/*
 * Answers the host detectors' file-system questions on Windows and finds the all-users application
 * data folder. RunHostEnvironment ties the Windows registry reader, this machine and the job maker
 * into one environment.
 */
#include <shlobj.h>

#include "hosts/win32/windows_host_environment.h"
#include "support/win32/files.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace hosts::win32 {

bool WindowsHostMachine::Exists(const std::string& path) { return support::files::Exists(path); }

bool WindowsHostMachine::IsDirectory(const std::string& path) { return support::files::IsDirectory(path); }

bool WindowsHostMachine::IsRegularFile(const std::string& path) {
    std::uint32_t attributes = 0;
    // If the attributes cannot be read, the path does not count as a file.
    if (!support::files::GetAttributes(path, attributes)) return false;
    // A link may point anywhere: only plain files count.
    return (attributes & (support::files::kAttributeDirectory | support::files::kAttributeReparsePoint)) == 0;
}

std::vector<std::string> WindowsHostMachine::SubdirectoryNames(const std::string& directory) {
    std::vector<support::files::DirectoryEntry> entries;
    std::vector<std::string> names;
    if (!support::files::ListDirectory(directory, entries)) return names;
    for (const support::files::DirectoryEntry& entry : entries) {
        // Linked folders are not followed: a search must not leave the tree.
        if (entry.IsDirectory() && (entry.attributes & support::files::kAttributeReparsePoint) == 0)
            names.push_back(entry.name);
    }
    return names;
}

std::string WindowsHostMachine::CommonAppDataFolder() {
    wchar_t path[MAX_PATH] = {};
    // CSIDL_FLAG_CREATE asks the shell to create the folder when it is missing. Any result other
    // than S_OK gives an empty string.
    if (::SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path) !=
        S_OK)
        return {};
    return support::win32::Narrow(path);
}

HostEnvironment& RunHostEnvironment() {
    // Function-local statics are built on the first call, initialised once even across threads,
    // and live until the program ends, so the references held by the environment stay valid.
    static WindowsRegistryReader registry;
    static WindowsHostMachine machine;
    static WindowsHostJobMaker jobs;
    static HostEnvironment environment{registry, machine, jobs};
    return environment;
}

}  // namespace hosts::win32
