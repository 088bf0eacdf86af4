// Registers the toolkit's window classes on first use, under the names of
// this process, and unregisters them when the program ends.
#pragma once

#include <string>

#include "intui/window_class_names.h"
#include "support/win32/windows_api.h"

namespace intui::win32 {

// The number in this process's class names: the process id, which no other
// running program has.
unsigned ClassNumber();

// The class's name, registered with `procedure` the first time; empty when
// Windows refused to register it.
const std::wstring& EnsureWindowClass(vazoz_aro::IDC_WindowClass windowClass, WNDPROC procedure);

}  // namespace intui::win32
