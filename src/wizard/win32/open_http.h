// Opens a web address in the browser; anything but an http:// or https://
// address is refused with a protocol line.
#pragma once

#include <string>

#include "support/win32/windows_api.h"

namespace wizard::win32 {

void OpenHttp(const std::string& address, HWND window);

}  // namespace wizard::win32
