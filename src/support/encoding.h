// Text encodings. Every text the program holds is UTF-8; literals name the
// encoding they were written in, and the Win32 boundary speaks UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace support {

enum class SourceEncoding : int {
    Ansi = 0,     // the system's ANSI code page
    Cp1252 = 1,   // Windows code page 1252
    Utf8 = 2,
};

const char* SourceEncodingName(SourceEncoding encoding);

std::string WideToUtf8(std::wstring_view text);
// Invalid UTF-8 sequences become U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
std::string Cp1252ToUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Appends the UTF-8 form of one code point (invalid ones as U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);
// Number of code points, counting each invalid byte as one.
std::size_t Utf8Length(std::string_view text);
// Byte length of the first `count` code points of the text.
std::size_t Utf8Prefix(std::string_view text, std::size_t count);

// Converts from a source encoding to UTF-8. The ANSI code page is a fact of
// the machine: the Windows layer installs its converter at start-up; until
// then (and in the host build) Windows-1252 stands for it.
std::string ToUtf8(std::string_view text, SourceEncoding encoding);
using AnsiConverter = std::string (*)(std::string_view);
void SetAnsiConverter(AnsiConverter converter);

}  // namespace support
