// Texts written in the system's ANSI code page, converted by Windows.
#pragma once

#include <string>
#include <string_view>

namespace support::win32 {

std::string AnsiToUtf8(std::string_view text);
// Makes the portable encoding layer use the system's code page.
void InstallAnsiConverter();

}  // namespace support::win32
