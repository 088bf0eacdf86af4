// Reads the shell's special folders from the shell folder keys.
#pragma once

#include <string>

#include "setup/shell_folders.h"

namespace setup::win32 {

ShellFolders ReadShellFolders();
// "ProgramFilesDir" of the machine, or "c:\Program files" when unreadable.
std::string ProgramFilesDirectory();

}  // namespace setup::win32
