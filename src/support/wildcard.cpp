#include "support/wildcard.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "support/diagnostics.h"

namespace support {
namespace {

// Latin-1 lower-casing: A-Z and the capitals 0xC0-0xDE, except 0xD7 (the
// multiplication sign), move up by 0x20; every other byte stays.
constexpr std::array<unsigned char, 256> MakeLatin1Fold() {
    std::array<unsigned char, 256> table{};
    for (unsigned c = 0; c < 256; ++c) {
        const bool capital = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        table[c] = static_cast<unsigned char>(capital ? c + 0x20 : c);
    }
    return table;
}
constexpr std::array<unsigned char, 256> kLatin1Fold = MakeLatin1Fold();

constexpr unsigned char kUtf8Latin1Lead = 0xC3;

// Our texts are UTF-8, where the capitals U+00C0-U+00DE are C3 80-C3 9E and
// their small letters C3 A0-C3 BE: the byte after a C3 lead folds by 0x20
// as well (not 0x97, the multiplication sign), so "Ä" (C3 84) meets "ä"
// (C3 A4). The lead itself folds through the table alike on both sides.
unsigned char FoldAt(std::string_view text, std::size_t i, bool caseSensitive) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (caseSensitive) return c;
    if (c >= 0x80 && c <= 0x9E && c != 0x97 && i > 0 && static_cast<unsigned char>(text[i - 1]) == kUtf8Latin1Lead) {
        return static_cast<unsigned char>(c + 0x20);
    }
    return kLatin1Fold[c];
}

unsigned char ControlEscape(unsigned char c) {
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
          caseSensitive_((options & kWildcardCaseSensitive) != 0),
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
                std::size_t next = 0;
                if (element(p, n, next)) {
                    p = next;
                    ++n;
                    continue;
                }
            }
            if (starP == std::string_view::npos || starN == name_.size()) return false;
            p = starP;
            n = ++starN;
        }
    }

private:
    unsigned char patternAt(std::size_t i) const { return FoldAt(pattern_, i, caseSensitive_); }
    unsigned char nameAt(std::size_t i) const { return FoldAt(name_, i, caseSensitive_); }

    // Matches the element at pattern position p (not '*') against the name
    // character at n; `next` receives the position after the element.
    bool element(std::size_t p, std::size_t n, std::size_t& next) const {
        const char c = pattern_[p];
        next = p + 1;
        if (c == '?') return true;
        if (c == '[') return set(p + 1, nameAt(n), next);
        if (c == '\\' && p + 1 < pattern_.size()) {
            if (escapes_) {
                next = p + 2;
                const auto escaped = static_cast<unsigned char>(pattern_[p + 1]);
                const unsigned char literal = ControlEscape(escaped);
                const unsigned char folded = literal == escaped ? patternAt(p + 1) : literal;
                return folded == nameAt(n);
            }
            if (pattern_[p + 1] == ';') {
                next = p + 2;
                return name_[n] == ';';
            }
        }
        // A '\' at the end of the pattern, or before anything but ';' without
        // escapes, is an ordinary character.
        return patternAt(p) == nameAt(n);
    }

    // A bracketed set starting after its '['. Bounds and the name character
    // compare as signed 8-bit values after folding. A set that is not closed
    // fits nothing.
    bool set(std::size_t p, unsigned char nameChar, std::size_t& next) const {
        const auto value = static_cast<std::int8_t>(nameChar);
        const std::size_t end = pattern_.size();
        bool negate = false;
        if (p < end && (pattern_[p] == '!' || pattern_[p] == '^')) {
            negate = true;
            ++p;
        }
        bool inside = false;
        while (p < end && pattern_[p] != ']') {
            if (escapes_ && pattern_[p] == '\\' && p + 1 < end) ++p;
            const auto low = static_cast<std::int8_t>(patternAt(p++));
            if (p + 1 < end && pattern_[p] == '-' && pattern_[p + 1] != ']') {
                ++p;
                if (escapes_ && pattern_[p] == '\\' && p + 1 < end) ++p;
                const auto high = static_cast<std::int8_t>(patternAt(p++));
                inside = inside || (low <= value && value <= high);
            } else {
                inside = inside || low == value;
            }
        }
        if (p >= end) return false;
        next = p + 1;
        return inside != negate;
    }

    std::string_view pattern_;
    std::string_view name_;
    bool caseSensitive_;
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
