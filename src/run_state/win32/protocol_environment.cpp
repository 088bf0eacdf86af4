/*
 * Implements the protocol's file and clock needs on Windows by forwarding each call to the
 * support::files helpers or the C runtime. Paths arrive as std::string; only open converts them
 * itself, through Wide. The directory queries turn a failed lookup into an empty string.
 */
#include "run_state/win32/protocol_environment.h"

#include <ctime>

#include "support/win32/files.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace run_state::win32 {

using support::win32::Wide;

std::FILE* WindowsProtocolEnvironment::open(const std::string& path, const char* mode) {
    // _wfopen keeps non-ASCII paths intact; "a" is text mode in the C runtime.
    return _wfopen(Wide(path).c_str(), Wide(mode).c_str());
}

bool WindowsProtocolEnvironment::exists(const std::string& path) { return support::files::Exists(path); }
bool WindowsProtocolEnvironment::isDirectory(const std::string& path) { return support::files::IsDirectory(path); }
bool WindowsProtocolEnvironment::deleteFile(const std::string& path) { return support::files::RemoveFile(path); }
// Copying replaces an existing target instead of failing on it.
bool WindowsProtocolEnvironment::copyFile(const std::string& from, const std::string& to) {
    return support::files::Copy(from, to, support::files::CopyMode::Overwrite);
}
bool WindowsProtocolEnvironment::makeDirectories(const std::string& path) {
    return support::files::MakeDirectoryWithParents(path);
}
std::string WindowsProtocolEnvironment::currentDirectory() {
    std::string path;
    return support::files::CurrentDirectory(path) ? path : std::string();
}
std::string WindowsProtocolEnvironment::temporaryDirectory() {
    std::string path;
    return support::files::TempDirectory(path) ? path : std::string();
}

// Gives the weekday name, two-digit day, abbreviated month, four-digit year and 24-hour time. The
// text is empty when localtime fails, because the buffer starts empty.
std::string WindowsProtocolEnvironment::localTimeText() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char buffer[64] = "";
    if (local) std::strftime(buffer, sizeof buffer, "%A %d-%b-%Y %H:%M", local);
    return buffer;
}

}  // namespace run_state::win32
