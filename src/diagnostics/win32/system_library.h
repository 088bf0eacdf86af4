// Libraries the diagnostics load at run time come from the system folder by
// full path: never from the program's folder, the current folder or a
// folder an environment variable names.
#pragma once

#include <string_view>

#include "support/win32/handles.h"

namespace diagnostics::win32 {

// A null handle when the library is missing or Windows cannot load it.
support::win32::ModuleHandle LoadSystemLibrary(std::string_view fileName);

}  // namespace diagnostics::win32
