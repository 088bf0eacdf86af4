// Texts written in the system's ANSI code page, converted by Windows.
#pragma once

#include <string>
#include <string_view>

namespace support::win32 {

std::string AnsiToUtf8(std::string_view text);
// For the few system functions that take only ANSI texts; a character the
// code page lacks becomes the code page's default character.
std::string Utf8ToAnsi(std::string_view text);
// Makes the portable encoding layer use the system's code page.
void InstallAnsiConverter();

}  // namespace support::win32
