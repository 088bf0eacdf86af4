#include "support/wildcard.h"

#include <algorithm>
#include <array>

#include "support/diagnostics.h"

namespace support {
namespace {

// One character of a UTF-8 text: its code point and how many bytes it takes.
struct Char {
    char32_t value;
    std::size_t length;
};

// A byte that starts no valid sequence is a character of its own, kept
// apart from every real one (above the last code point).
constexpr char32_t kStrayByteBase = 0x110000;

bool IsContinuation(std::string_view text, std::size_t i) {
    return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
}

// Kept out of line: the ASCII path of the matcher stays small.
[[gnu::noinline]] Char DecodeMultiByte(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const Char stray{kStrayByteBase + lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, lowest = 0x10000;
    } else {
        return stray;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(text, i + k)) return stray;
        value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are no characters.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return stray;
    return {value, length};
}

// ASCII, the common case, costs one comparison.
inline Char CharAt(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) return {byte, 1};
    return DecodeMultiByte(text, i);
}

// Folding changes only characters below U+0100, so it is a table of them:
// A-Z and the Latin-1 capitals U+00C0-U+00DE, except U+00D7 (the
// multiplication sign), move up by 0x20; the other table leaves all alone.
using FoldTable = std::array<unsigned char, 256>;
constexpr FoldTable MakeFoldTable(bool lowerCase) {
    FoldTable table{};
    for (unsigned c = 0; c < 256; ++c) {
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        table[c] = static_cast<unsigned char>(lowerCase && capital ? c + 0x20 : c);
    }
    return table;
}
constexpr FoldTable kLowerCase = MakeFoldTable(true);
constexpr FoldTable kIdentity = MakeFoldTable(false);

char32_t ControlEscape(char32_t c) {
    switch (c) {
        case 'a': return 7;
        case 'b': return 8;
        case 'f': return 12;
        case 'n': return 10;
        case 'r': return 13;
        case 't': return 9;
        default: return c;
    }
}

class Matcher {
public:
    Matcher(std::string_view pattern, std::string_view name, unsigned options)
        : pattern_(pattern),
          name_(name),
          fold_((options & kWildcardCaseSensitive) != 0 ? kIdentity : kLowerCase),
          escapes_((options & kWildcardBackslashEscapes) != 0),
          prefix_((options & kWildcardPrefix) != 0) {}

    // Greedy matching that backtracks to the last '*' only: every other
    // element takes exactly one name character, so moving an earlier '*' can
    // never fit where moving the last one does not. The result equals trying
    // every position for every '*', in O(pattern x name) instead of
    // exponential time on patterns like "*a*a*a*b".
    //
    // A run of '*' and '?' means "at least as many characters as there are
    // '?'"; further '*' in the run add nothing, wherever they stand in it.
    bool run() const {
        std::size_t p = 0, n = 0;
        std::size_t starP = std::string_view::npos, starN = 0;
        for (;;) {
            if (p < pattern_.size() && pattern_[p] == '*') {
                while (p < pattern_.size() && pattern_[p] == '*') ++p;
                if (p == pattern_.size()) return true;
                starP = p;
                starN = n;
                continue;
            }
            if (p == pattern_.size()) {
                if (n == name_.size() || prefix_) return true;
            } else if (n < name_.size()) {
                const Char c = CharAt(name_, n);
                std::size_t next = 0;
                if (element(p, fold(c.value), next)) {
                    p = next;
                    n += c.length;
                    continue;
                }
            }
            if (starP == std::string_view::npos || starN == name_.size()) return false;
            p = starP;
            starN += CharAt(name_, starN).length;
            n = starN;
        }
    }

private:
    char32_t fold(char32_t c) const { return c < fold_.size() ? fold_[c] : c; }

    // The folded character at pattern position p; p moves past it.
    char32_t patternChar(std::size_t& p) const {
        const Char c = CharAt(pattern_, p);
        p += c.length;
        return fold(c.value);
    }

    // Matches the element at pattern position p (not '*') against the
    // folded name character; `next` receives the position after the element.
    bool element(std::size_t p, char32_t nameChar, std::size_t& next) const {
        const char c = pattern_[p];
        next = p + 1;
        if (c == '?') return true;
        if (c == '[') return set(p + 1, nameChar, next);
        if (c == '\\' && p + 1 < pattern_.size()) {
            if (escapes_) {
                const Char escaped = CharAt(pattern_, p + 1);
                next = p + 1 + escaped.length;
                const char32_t literal = ControlEscape(escaped.value);
                return (literal == escaped.value ? fold(literal) : literal) == nameChar;
            }
            if (pattern_[p + 1] == ';') {
                next = p + 2;
                return nameChar == ';';
            }
        }
        // A '\' at the end of the pattern, or before anything but ';' without
        // escapes, is an ordinary character.
        next = p;
        return patternChar(next) == nameChar;
    }

    // A bracketed set starting after its '['. Bounds and the name character
    // compare as code points after folding. A set that is not closed fits
    // nothing.
    bool set(std::size_t p, char32_t nameChar, std::size_t& next) const {
        const std::size_t end = pattern_.size();
        bool negate = false;
        if (p < end && (pattern_[p] == '!' || pattern_[p] == '^')) {
            negate = true;
            ++p;
        }
        bool inside = false;
        while (p < end && pattern_[p] != ']') {
            if (escapes_ && pattern_[p] == '\\' && p + 1 < end) ++p;
            const char32_t low = patternChar(p);
            if (p + 1 < end && pattern_[p] == '-' && pattern_[p + 1] != ']') {
                ++p;
                if (escapes_ && pattern_[p] == '\\' && p + 1 < end) ++p;
                const char32_t high = patternChar(p);
                inside = inside || (low <= nameChar && nameChar <= high);
            } else {
                inside = inside || low == nameChar;
            }
        }
        if (p >= end) return false;
        next = p + 1;
        return inside != negate;
    }

    std::string_view pattern_;
    std::string_view name_;
    const FoldTable& fold_;
    bool escapes_;
    bool prefix_;
};

}  // namespace

bool matchWildcardCore(std::string_view pattern, std::string_view name, unsigned options) {
    return Matcher(pattern, name, options).run();
}

bool matchWildcard(std::string_view pattern, std::string_view name) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != ';' || (i > 0 && pattern[i - 1] == '\\')) continue;
        const std::size_t length = std::min(i - start, kWildcardMaxAlternative);
        if (length < i - start) {
            SupportDiagnostic("matchWildcard: alternative %#.40S... of %u characters cut to %u\n",
                              pattern.substr(start, length), i - start, length);
        }
        if (matchWildcardCore(pattern.substr(start, length), name, 0)) return true;
        start = i + 1;
    }
    return matchWildcardCore(pattern.substr(start), name, 0);
}

bool matchWildcardWhole(std::string_view pattern, std::string_view name) { return matchWildcardCore(pattern, name, 0); }

}  // namespace support
