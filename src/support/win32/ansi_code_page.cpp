/*
 * Converts between UTF-8 and the system's ANSI code page by going through UTF-16 with the Windows
 * conversion calls; each call is made once to measure and once to fill. InstallAnsiConverter hands
 * AnsiToUtf8 to the portable encoding layer.
 */
#include "support/win32/ansi_code_page.h"

#include "support/encoding.h"
#include "support/win32/windows_api.h"

namespace support::win32 {

std::string AnsiToUtf8(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    // When Windows gives no length, the text is read as code page 1252 instead, so some UTF-8
    // result is still returned.
    if (wideLength <= 0) return Cp1252ToUtf8(text);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wideLength);
    return WideToUtf8(wide);
}

std::string Utf8ToAnsi(std::string_view text) {
    const std::wstring wide = Utf8ToWide(text);
    if (wide.empty()) return {};
    const int wideLength = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

void InstallAnsiConverter() { SetAnsiConverter(AnsiToUtf8); }

}  // namespace support::win32
