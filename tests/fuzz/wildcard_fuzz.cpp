// Arbitrary pattern and name (split at the first zero byte, or in the
// middle) through every entry of the matcher. Small inputs are also checked
// against a plain search over decoded characters that tries every position
// for every '*': the matcher's greedy backtracking over UTF-8 must give the
// same answer under every option.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "support/wildcard.h"

namespace {

// Well-formed UTF-8 by its lead byte: the sequence's length and the range
// of its second byte (every further byte is 80-BF).
struct LeadRule {
    unsigned first, last, length, secondLow, secondHigh;
};
constexpr LeadRule kWellFormed[] = {
    {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the well-formed sequence at `i`, or 0.
unsigned SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    for (const LeadRule& rule : kWellFormed) {
        if (byte(0) < rule.first || byte(0) > rule.last) continue;
        if (i + rule.length > text.size()) return 0;
        for (unsigned k = 1; k < rule.length; ++k) {
            const unsigned low = k == 1 ? rule.secondLow : 0x80, high = k == 1 ? rule.secondHigh : 0xBF;
            if (byte(k) < low || byte(k) > high) return 0;
        }
        return rule.length;
    }
    return 0;
}

// The text as characters, by the table of well-formed UTF-8 (the matcher
// decodes by value checks instead); a byte outside every well-formed
// sequence is a character of its own, above the last code point.
std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned length = SequenceLength(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        if (length == 0) {
            out.push_back(0x110000 + lead);
            ++i;
            continue;
        }
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (unsigned k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(value);
        i += length;
    }
    return out;
}

bool IsCapital(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

class ExhaustiveMatcher {
public:
    ExhaustiveMatcher(std::string_view pattern, std::string_view name, unsigned options)
        : pattern_(Characters(pattern)),
          name_(Characters(name)),
          options_(options),
          known_((pattern_.size() + 1) * (name_.size() + 1), 0) {}

    bool at(std::size_t p, std::size_t n) {
        if (p == pattern_.size()) return n == name_.size() || (options_ & support::kWildcardPrefix) != 0;
        std::uint8_t& known = known_[p * (name_.size() + 1) + n];
        if (known == 0) known = compute(p, n) ? 2 : 1;
        return known == 2;
    }

private:
    char32_t fold(char32_t c) const {
        if (options_ & support::kWildcardCaseSensitive) return c;
        return IsCapital(c) ? c + 0x20 : c;
    }

    bool compute(std::size_t p, std::size_t n) {
        const bool escapes = (options_ & support::kWildcardBackslashEscapes) != 0;
        const char32_t c = pattern_[p];
        if (c == '*') {
            std::size_t q = p, m = n;
            for (; q < pattern_.size() && (pattern_[q] == '*' || pattern_[q] == '?'); ++q) {
                if (pattern_[q] == '?' && m++ == name_.size()) return false;
            }
            if (q == pattern_.size()) return true;
            for (std::size_t i = m; i < name_.size(); ++i) {
                if (at(q, i)) return true;
            }
            return false;
        }
        if (n == name_.size()) return false;
        const char32_t x = fold(name_[n]);
        if (c == '?') return at(p + 1, n + 1);
        if (c == '[') {
            std::size_t q = p + 1;
            const bool negate = q < pattern_.size() && (pattern_[q] == '!' || pattern_[q] == '^');
            if (negate) ++q;
            bool inside = false;
            while (q < pattern_.size() && pattern_[q] != ']') {
                if (escapes && pattern_[q] == '\\' && q + 1 < pattern_.size()) ++q;
                const char32_t low = fold(pattern_[q++]);
                char32_t high = low;
                if (q + 1 < pattern_.size() && pattern_[q] == '-' && pattern_[q + 1] != ']') {
                    if (escapes && pattern_[q + 1] == '\\' && q + 2 < pattern_.size()) ++q;
                    high = fold(pattern_[q + 1]);
                    q += 2;
                }
                if (low <= x && x <= high) inside = true;
            }
            return q < pattern_.size() && inside != negate && at(q + 1, n + 1);
        }
        if (c == '\\' && p + 1 < pattern_.size() && escapes) {
            static constexpr char32_t kLetters[] = {'a', 'b', 'f', 'n', 'r', 't'};
            static constexpr char32_t kControls[] = {7, 8, 12, 10, 13, 9};
            char32_t wanted = fold(pattern_[p + 1]);
            for (std::size_t k = 0; k < 6; ++k) {
                if (pattern_[p + 1] == kLetters[k]) wanted = kControls[k];
            }
            return wanted == x && at(p + 2, n + 1);
        }
        if (c == '\\' && p + 1 < pattern_.size() && pattern_[p + 1] == ';') return name_[n] == ';' && at(p + 2, n + 1);
        return fold(c) == x && at(p + 1, n + 1);
    }

    std::vector<char32_t> pattern_;
    std::vector<char32_t> name_;
    unsigned options_;
    std::vector<std::uint8_t> known_;  // 0 not yet known, 1 no fit, 2 fit
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::size_t cut = zero != std::string_view::npos ? zero : size / 2;
    const std::string_view pattern = input.substr(0, cut);
    const std::string_view name = input.substr(zero != std::string_view::npos ? cut + 1 : cut);

    const bool whole = support::matchWildcardWhole(pattern, name);
    if (whole != support::matchWildcardCore(pattern, name, 0)) std::abort();
    // One alternative of matchWildcard is the whole pattern when no ';' cuts it.
    if (pattern.find(';') == std::string_view::npos && support::matchWildcard(pattern, name) != whole) std::abort();

    // The plain search recurses once per pattern element and keeps a cell
    // for every pair of positions: only for inputs it handles quickly.
    const bool small = pattern.size() <= 256 && name.size() <= 256;
    for (unsigned options = 0; options < 8; ++options) {
        const bool fits = support::matchWildcardCore(pattern, name, options);
        if (small && fits != ExhaustiveMatcher(pattern, name, options).at(0, 0)) std::abort();
    }
    return 0;
}
