/*
 * Reads the paths of the shell's special folders from Explorer's "Shell Folders" registry key, and
 * the program files directory from the CurrentVersion key. ReadFolder cuts each value to 2047
 * characters and gives an empty string when the read fails. Start menu and desktop take the
 * machine-wide value and fall back to the user's value only when that comes back empty.
 */
#include "setup/win32/shell_folders.h"

#include "support/win32/registry.h"

namespace setup::win32 {
namespace {

using support::registry::Root;

constexpr const char* kShellFolders = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kCurrentVersion = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr std::size_t kMaxFolderLength = 2047;

std::string ReadFolder(Root root, const char* value) {
    std::string text;
    if (!support::registry::ReadString(root, kShellFolders, value, text)) return {};
    if (text.size() > kMaxFolderLength) text.resize(kMaxFolderLength);
    return text;
}

// The machine-wide folder first, the user's own when that is unreadable.
std::string ReadFolderWithFallback(const char* machineValue, const char* userValue) {
    std::string text = ReadFolder(Root::Machine, machineValue);
    return text.empty() ? ReadFolder(Root::User, userValue) : text;
}

}  // namespace

ShellFolders ReadShellFolders() {
    ShellFolders folders;
    folders.startMenuPrograms = ReadFolderWithFallback("Common Programs", "Programs");
    folders.desktop = ReadFolderWithFallback("Common Desktop", "Desktop");
    // These four have no fallback: each comes from one root only and stays empty when it cannot be
    // read.
    folders.personal = ReadFolder(Root::User, "Personal");
    folders.userAppData = ReadFolder(Root::User, "AppData");
    folders.commonDocuments = ReadFolder(Root::Machine, "Common Documents");
    folders.commonAppData = ReadFolder(Root::Machine, "Common AppData");
    return folders;
}

std::string ProgramFilesDirectory() {
    std::string text;
    // An empty value also counts as unreadable, so it too falls back to the fixed path.
    if (support::registry::ReadString(Root::Machine, kCurrentVersion, "ProgramFilesDir", text) && !text.empty())
        return text;
    return "c:\\Program files";
}

}  // namespace setup::win32
