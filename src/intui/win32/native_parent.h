// The native side of a top-level window as its gadgets see it.
#pragma once

#include "intui/gui_interface.h"
#include "intui/win32/dpi.h"
#include "support/win32/windows_api.h"

namespace intui::win32 {

struct Win32Parent final : vazoz_aro::IDC_NativeParent {
    int Dpi() const override { return dpi; }

    HWND window = nullptr;
    HWND tooltip = nullptr;  // the window's tooltip control
    int dpi = kDesignDpi;
};

}  // namespace intui::win32
