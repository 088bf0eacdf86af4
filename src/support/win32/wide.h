// UTF-8 <-> UTF-16 at the Win32 boundary.
#pragma once

#include <string>
#include <string_view>

#include "support/encoding.h"

namespace support::win32 {

inline std::wstring Wide(std::string_view utf8) { return Utf8ToWide(utf8); }
inline std::string Narrow(std::wstring_view wide) { return WideToUtf8(wide); }

}  // namespace support::win32
