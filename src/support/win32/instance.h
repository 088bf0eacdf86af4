// The module instance handle of the executable, kept for the GUI layer.
#pragma once

#include "support/win32/windows_api.h"

namespace support::win32 {

void SetInstance(HINSTANCE instance);
HINSTANCE Instance();

}  // namespace support::win32
