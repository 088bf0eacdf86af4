/*
 * Checks that a path names an existing file and not a directory, logging a warning with the path
 * when either check fails.
 */
#include "jobs/win32/existing_file.h"

#include "run_state/protocol.h"
#include "support/win32/files.h"

namespace jobs::win32 {

bool IsExistingFile(const std::string& path) {
    if (!support::files::Exists(path)) {
        run_state::LogWarn("", "%#s is not exists\n", path);
        return false;
    }
    if (support::files::IsDirectory(path)) {
        run_state::LogWarn("", "%#s is a directory - wrong type\n", path);
        return false;
    }
    return true;
}

}  // namespace jobs::win32
