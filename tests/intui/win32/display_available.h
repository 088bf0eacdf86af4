// Whether windows can be made: without an X display Wine creates no window
// at all. The Xvfb runs of tests/gui give the window tests a display.
#pragma once

#include "support/win32/windows_api.h"

namespace intui::win32 {

inline bool DisplayAvailable() {
    HWND probe = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (probe == nullptr) return false;
    ::DestroyWindow(probe);
    return true;
}

}  // namespace intui::win32
