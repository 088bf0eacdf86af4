/*
 * Converts between the program's UTF-8 texts, wide strings (UTF-16 or UTF-32 by the size of
 * wchar_t), Windows-1252 and the ANSI code page, and measures UTF-8 in code points. One decoder,
 * DecodeUtf8, drives every UTF-8 reader, and each steps by the length it returns. AppendUtf8 is
 * the one encoder that wide and Windows-1252 text goes through. ToUtf8 picks the conversion by
 * source encoding.
 */
#include "support/encoding.h"

namespace support {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the rest of the
// code page equals Latin-1. Unassigned bytes map to themselves as C1 controls.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Null until SetAnsiConverter installs one; while null, ToUtf8 reads ANSI texts as Windows-1252.
AnsiConverter gAnsiConverter = nullptr;

// Decodes one UTF-8 sequence at `pos`; returns false for an invalid one
// (then `length` is 1).
bool DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // Set before any check, so every failing return below leaves the one-byte step the callers
    // rely on.
    length = 1;
    if (lead < 0x80) {
        codePoint = lead;
        return true;
    }
    std::size_t need;
    char32_t minimum;
    // The lead's high bits give the number of continuation bytes and the smallest code point that
    // form may carry; a stray continuation byte or 0xF8 and above falls to the else.
    if ((lead & 0xE0) == 0xC0) {
        need = 1, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    // The last continuation byte sits at pos + need, so that index must be below the size: a lone
    // 0xC3 at the end (pos 0, need 1, size 1) fails here.
    if (pos + need >= text.size()) return false;
    for (std::size_t i = 1; i <= need; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates: C0 80 decodes to 0, below the
    // minimum 0x80, and fails.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
    length = need + 1;
    return true;
}

}  // namespace

const char* SourceEncodingName(SourceEncoding encoding) {
    switch (encoding) {
        case SourceEncoding::Ansi: return "ansi";
        case SourceEncoding::Cp1252: return "cp1252";
        case SourceEncoding::Utf8: return "utf8";
    }
    return "unknown";
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string WideToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = static_cast<char32_t>(text[i]);
        // Pairs are joined only where wchar_t is two bytes; a high surrogate with no low one after
        // it reaches AppendUtf8 alone and becomes U+FFFD.
        if constexpr (sizeof(wchar_t) == 2) {
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
                const char32_t low = static_cast<char32_t>(text[i + 1]);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp;
        std::size_t length;
        // An invalid sequence gives one U+FFFD and advances one byte, so the next byte is tried as
        // a new lead.
        if (!DecodeUtf8(text, pos, cp, length)) cp = 0xFFFD;
        pos += length;
        // Splits into a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose top ten bits 0x3D give
        // D83D and low ten bits 0x200 give DE00.
        if (sizeof(wchar_t) == 2 && cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(cp));
        }
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else if (byte < 0xA0) {
            // Bytes 0x80..0x9F go through the table; from 0xA0 up each byte is its own code point,
            // as in Latin-1.
            AppendUtf8(out, kCp1252High[byte - 0x80]);
        } else {
            AppendUtf8(out, byte);
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp;
        std::size_t length;
        if (!DecodeUtf8(text, pos, cp, length)) return false;
        pos += length;
    }
    return true;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        char32_t cp;
        std::size_t length;
        // The result is ignored: an invalid byte still advances one byte and counts as one.
        DecodeUtf8(text, pos, cp, length);
        pos += length;
    }
    return count;
}

std::size_t Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    // Stops at the end of the text, so a count beyond its code points gives the whole size.
    for (; pos < text.size() && count > 0; --count) {
        char32_t cp;
        std::size_t length;
        DecodeUtf8(text, pos, cp, length);
        pos += length;
    }
    return pos;
}

void SetAnsiConverter(AnsiConverter converter) { gAnsiConverter = converter; }

std::string ToUtf8(std::string_view text, SourceEncoding encoding) {
    switch (encoding) {
        case SourceEncoding::Utf8: return std::string(text);
        case SourceEncoding::Cp1252: return Cp1252ToUtf8(text);
        case SourceEncoding::Ansi: return gAnsiConverter ? gAnsiConverter(text) : Cp1252ToUtf8(text);
    }
    return std::string(text);
}

}  // namespace support
