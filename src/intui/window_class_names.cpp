/*
 * Chooses the format pattern for the class and fills it with `number`; a value outside the enum
 * keeps the main window's pattern.
 */
#include "intui/window_class_names.h"

#include "support/format.h"

namespace vazoz_aro {

std::string WindowClassName(IDC_WindowClass windowClass, unsigned number) {
    const char* pattern = "quorinMainWindow.%x.class";
    switch (windowClass) {
        case IDC_WindowClass::Main: break;
        case IDC_WindowClass::Palt: pattern = "quorinPaltWindow.%x.class"; break;
        case IDC_WindowClass::ProcessBar: pattern = "quorinWin32ProcWinGui.%x.class"; break;
        case IDC_WindowClass::Bar: pattern = "quorinWin32BarWinGui.%x.class"; break;
        case IDC_WindowClass::MenuBuilder: pattern = "quorinNativeMenuBuild.%x.class"; break;
    }
    return support::Format(pattern, number);
}

}  // namespace vazoz_aro
