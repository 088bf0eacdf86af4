// Starts the installed program without the setup's administrator rights.
#pragma once

#include <string>

#include "support/win32/windows_api.h"

namespace jobs::win32 {

// Starts `program` (joined to `directory` unless it is a full path) with a
// copy of the setup's token lowered to medium integrity, in `directory`.
// When that cannot be done the shell opens the program instead.
void RunNonPrivileged(const std::string& program, const std::string& directory, HWND window = nullptr);

}  // namespace jobs::win32
