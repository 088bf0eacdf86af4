// Arbitrary pattern and name (split at the first zero byte, or in the
// middle) through every entry of the matcher. Small inputs are also checked
// against a plain search that tries every position for every '*': the
// matcher's greedy backtracking must give the same answer under every option.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "support/wildcard.h"

namespace {

bool IsCapital(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

class ExhaustiveMatcher {
public:
    ExhaustiveMatcher(std::string_view pattern, std::string_view name, unsigned options)
        : pattern_(pattern), name_(name), options_(options), known_((pattern.size() + 1) * (name.size() + 1), 0) {}

    bool at(std::size_t p, std::size_t n) {
        if (p == pattern_.size()) return n == name_.size() || (options_ & support::kWildcardPrefix) != 0;
        std::uint8_t& known = known_[p * (name_.size() + 1) + n];
        if (known == 0) known = compute(p, n) ? 2 : 1;
        return known == 2;
    }

private:
    unsigned char fold(std::string_view text, std::size_t i) const {
        const auto c = static_cast<unsigned char>(text[i]);
        if (options_ & support::kWildcardCaseSensitive) return c;
        const bool afterLead = i > 0 && static_cast<unsigned char>(text[i - 1]) == 0xC3;
        if (afterLead && c >= 0x80 && c <= 0x9E && c != 0x97) return static_cast<unsigned char>(c + 0x20);
        return IsCapital(c) ? static_cast<unsigned char>(c + 0x20) : c;
    }

    bool compute(std::size_t p, std::size_t n) {
        const bool escapes = (options_ & support::kWildcardBackslashEscapes) != 0;
        const char c = pattern_[p];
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
        const unsigned char x = fold(name_, n);
        if (c == '?') return at(p + 1, n + 1);
        if (c == '[') {
            std::size_t q = p + 1;
            const bool negate = q < pattern_.size() && (pattern_[q] == '!' || pattern_[q] == '^');
            if (negate) ++q;
            bool inside = false;
            while (q < pattern_.size() && pattern_[q] != ']') {
                if (escapes && pattern_[q] == '\\' && q + 1 < pattern_.size()) ++q;
                const int low = static_cast<signed char>(fold(pattern_, q++));
                int high = low;
                if (q + 1 < pattern_.size() && pattern_[q] == '-' && pattern_[q + 1] != ']') {
                    if (escapes && pattern_[q + 1] == '\\' && q + 2 < pattern_.size()) ++q;
                    high = static_cast<signed char>(fold(pattern_, q + 1));
                    q += 2;
                }
                const int value = static_cast<signed char>(x);
                if (low <= value && value <= high) inside = true;
            }
            return q < pattern_.size() && inside != negate && at(q + 1, n + 1);
        }
        if (c == '\\' && p + 1 < pattern_.size() && escapes) {
            static constexpr std::string_view kLetters = "abfnrt";
            static constexpr char kControls[] = {7, 8, 12, 10, 13, 9};
            const std::size_t control = kLetters.find(pattern_[p + 1]);
            const unsigned char wanted =
                control != std::string_view::npos ? static_cast<unsigned char>(kControls[control]) : fold(pattern_, p + 1);
            return wanted == x && at(p + 2, n + 1);
        }
        if (c == '\\' && p + 1 < pattern_.size() && pattern_[p + 1] == ';') return name_[n] == ';' && at(p + 2, n + 1);
        return fold(pattern_, p) == x && at(p + 1, n + 1);
    }

    std::string_view pattern_;
    std::string_view name_;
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
