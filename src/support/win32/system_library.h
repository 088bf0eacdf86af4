// Libraries of the system that the program loads at run time: by full path
// from the system folder only (never the program's folder, the current
// folder or a folder an environment variable names), and their functions
// looked up by name.
#pragma once

#include <string>
#include <string_view>

#include "support/win32/handles.h"
#include "support/win32/windows_api.h"

namespace support::win32 {

// The Windows system folder ("C:\Windows\system32"); for this 32-bit program
// under a 64-bit Windows the file system shows the 32-bit folder there.
// Empty when Windows cannot say.
std::string SystemDirectory();

// A null handle when the library is missing or Windows cannot load it.
ModuleHandle LoadSystemLibrary(std::string_view fileName);

// Sets the function pointer to the module's export of that name (null when
// there is none); true when it was found.
template <typename Function>
bool ResolveFunction(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
    return function != nullptr;
}

}  // namespace support::win32
