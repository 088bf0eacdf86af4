// Names of the toolkit's native window classes. Each carries a number that
// is unique to the running program, so that two setups running at once
// never share a class (and one never uses the other's window procedure).
#pragma once

#include <string>

namespace vazoz_aro {

enum class IDC_WindowClass : int {
    Main,         // top-level windows
    Palt,         // the second top-level window class
    ProcessBar,   // the progress bar gadget's own window
    Bar,          // the toolkit's other owner-drawn bar window
    MenuBuilder,  // the native menu builder
};
inline constexpr int kWindowClassCount = 5;

// "quorinMainWindow.%x.class" and its siblings, with `number` for %x.
std::string WindowClassName(IDC_WindowClass windowClass, unsigned number);

}  // namespace vazoz_aro
