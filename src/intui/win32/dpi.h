// DPI of windows and of the system. Per-monitor DPI needs functions of
// Windows 10; on older systems every window has the system's DPI.
#pragma once

#include "intui/geometry.h"
#include "support/win32/windows_api.h"

namespace intui::win32 {

inline constexpr int kDesignDpi = vazoz_aro::kDesignDpi;

int SystemDpi();
int WindowDpi(HWND window);

}  // namespace intui::win32
