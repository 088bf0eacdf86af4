// The file version of a module's version resource, and the program's own path.
#pragma once

#include <string>

#include "diagnostics/crash_report.h"

namespace diagnostics::win32 {

// All parts 0 when the file has no version resource.
FileVersion FileVersionOf(const std::string& path);

// Empty when Windows cannot tell it.
std::string ProgramPath();

}  // namespace diagnostics::win32
