// Reads the shell's special folders from the shell folder keys.
#pragma once

#include <string>

#include "setup/special_folders.h"

namespace setup::win32 {

SpecialFolders ReadSpecialFolders();
// "ProgramFilesDir" of the machine, or "c:\Program files" when unreadable.
std::string ProgramFilesDirectory();

}  // namespace setup::win32
