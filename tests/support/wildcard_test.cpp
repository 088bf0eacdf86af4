#include "support/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

struct MatchCase {
    std::string pattern;
    std::string name;
    bool fits;
};

void ExpectMatches(const MatchCase& c, bool (*match)(std::string_view, std::string_view)) {
    SCOPED_TRACE("pattern \"" + c.pattern + "\" name \"" + c.name + "\"");
    EXPECT_EQ(match(c.pattern, c.name), c.fits);
}

TEST(Wildcard, PatternsOfTheProgram) {
    const MatchCase cases[] = {
        {"a*b", "axxb", true},
        {"a*b", "ab", true},
        {"a*b", "abc", false},
        {"[!0-9]*", "x1", true},
        {"[!0-9]*", "1x", false},
        {"premiere-{[0-9]*}", "premiere-{12}", true},
        {"premiere-{[0-9]*}", "premiere-{x}", false},
        {"premiere-{[0-9]*}", "premiere-{}", false},
        {"*.exe;*.dll", "SETUP.EXE", true},
        {"*.exe;*.dll", "x.dll", true},
        {"*.exe;*.dll", "x.dlll", false},
        {"*.exe;*.dll", "x.exe.bak", false},
        {"*.jpg;*.tif;*.tga;*.png", "Title.PNG", true},
        {"*Edition*;*Liquid*;*FAST*", "Avid Liquid 7", true},
        {"*Edition*;*Liquid*;*FAST*", "fast forward", true},
        {"*Edition*;*Liquid*;*FAST*", "Pinnacle Studio", false},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

TEST(Wildcard, Alternatives) {
    const MatchCase cases[] = {
        {"x;y", "x", true},
        {"x;y", "y", true},
        {"x;y", "x;y", false},
        {"x\\;y", "x;y", true},
        {"x\\;y", "x", false},
        {"x\\;y", "y", false},
        {"x\\;y", "x\\;y", false},
        {"*\\;y", "a;y", true},
        {"a\\\\;b", "a\\;b", true},  // the ';' after a '\' never cuts
        {";a", "", true},            // a leading ';' gives an empty first alternative
        {";a", "a", true},
        {"a;", "", true},
        {"a;", "b", false},
        {"", "", true},
        {"", "a", false},
        {"a;;b", "", true},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

TEST(Wildcard, AlternativesBeforeTheLastAreCut) {
    const std::string a1999(1999, 'a');
    const std::string a2000(2000, 'a');
    const MatchCase cases[] = {
        {a2000 + ";zzz", a1999, true},
        {a2000 + ";zzz", a2000, false},
        {"zzz;" + a2000, a2000, true},  // the last alternative is tried whole
        {"zzz;" + a2000, a1999, false},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

TEST(Wildcard, StarsAndQuestionMarks) {
    const MatchCase cases[] = {
        {"*", "", true},
        {"*", "anything", true},
        {"**", "", true},
        {"?", "", false},
        {"?", "a", true},
        {"??", "a", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"*?*", "", false},
        {"*?*", "x", true},
        {"*??", "a", false},
        {"*??", "ab", true},
        {"?*?", "ab", true},
        {"a*?*b", "ab", false},
        {"a*?*b", "axb", true},
        {"a**b", "ab", true},
        {"*a*b*c", "xaybzc", true},
        {"*a*b*c", "xaybz", false},
        {"*abc", "ababc", true},  // the first 'a' is a false start
        {"*a", "bbb", false},
        {"a*", "A", true},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

TEST(Wildcard, Sets) {
    const MatchCase cases[] = {
        {"[abc]", "b", true},
        {"[abc]", "B", true},
        {"[abc]", "d", false},
        {"[abc]", "", false},
        {"[a-c]x", "Bx", true},
        {"[A-C]", "b", true},  // bounds fold too
        {"[a-c]", "d", false},
        {"[!a-c]", "d", true},
        {"[!a-c]", "b", false},
        {"[^a-c]", "d", true},
        {"[^a-c]", "a", false},
        {"[a-]", "-", true},   // '-' before ']' is a literal
        {"[a-]", "b", false},
        {"[-a]", "-", true},
        {"[z-a]", "m", false},
        {"[0-9a-f]", "E", true},
        {"[]", "]", false},    // ']' closes at once: the empty set
        {"[!]", "x", true},
        {"[abc", "a", false},  // not closed
        {"*[abc", "xa", false},
        {"[a-", "a", false},
        {"[\\]]", "\\]", true},  // no escapes in a set without the option
        {"[a-\xC3\xA4]", "b", true},     // bounds are whole characters: a to ä
        {"[a-\xC3\xA4]", "\xC3\xA3", true},
        {"[a-\xC3\xA4]", "\xC3\xA5", false},
        {"[\xC3\xA4\xC3\xB6]x", "\xC3\xB6x", true},  // [äö]x fits öx
        {"[\xC3\xA4\xC3\xB6]x", "\xC3\x96X", true},  // and ÖX
        {"[\xC3\xA4\xC3\xB6]x", "\xC3\xBCx", false},
        {"[!\xC3\xA4]", "\xC3\xB6", true},  // a negated set takes the whole character
        {"[!\xC3\xA4]", "\xC3\xA4", false},
        {"[\xE2\x82\xAC$]", "\xE2\x82\xAC", true},  // the euro sign, three bytes
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

TEST(Wildcard, FoldingOfLatin1AndUtf8Capitals) {
    const MatchCase cases[] = {
        {"\xC3\xA4", "\xC3\x84", true},  // "ä" fits "Ä"
        {"\xC3\x84", "\xC3\xA4", true},
        {"*gr\xC3\xA4" "fin*", "DIE GR\xC3\x84" "FIN", true},
        {"\xC3\xBE", "\xC3\x9E", true},   // þ and Þ, the last capital
        {"\xC3\xB7", "\xC3\x97", false},  // ÷ is not the small ×
        {"\xC3\xBF", "\xC3\x9F", false},  // ß has no capital here
        {"\xC4\xA5", "\xC4\xA4", false},  // Ĥ and ĥ: only Latin-1 capitals fold
        {"\xC4\x80?", "\xE4\x80\x80", false},  // Ā? is no fit for 䀀: leads never fold onto each other
        {"\xC3\x84?", "\xC3\xA4\xC3\xA4", true},
        {"\xE4", "\xC4", false},  // stray bytes are characters of their own, never folded
        {"\xE4", "\xE4", true},
        {"\xC3\xA4", "\xC3\xA5", false},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

// "?" and "*" step over whole UTF-8 characters, however many bytes each takes.
TEST(Wildcard, QuestionMarksAndStarsTakeWholeCharacters) {
    const MatchCase cases[] = {
        {"?.txt", "\xC3\xA4.txt", true},  // ?.txt fits ä.txt
        {"?.txt", "\xE2\x82\xAC.txt", true},
        {"?.txt", "\xF0\x9F\x8E\xAC.txt", true},  // four bytes
        {"??.txt", "\xC3\xA4.txt", false},
        {"?", "\xC3\xA4", true},
        {"?", "\xC3", true},  // a stray lead byte is one character
        {"?", "\xC3\xA4\xC3\xA4", false},
        {"*\xC3\xA4", "x\xC3\xA4\xC3\xA4", true},
        {"*?\xC3\xA4", "\xC3\xA4", false},
        {"*\xA4", "x\xC3\xA4", false},  // a star never stops inside a character
        {"a?c", "a\xE0\xA0\x80" "c", true},
        {"a?c", "a\xE0\x80\x80" "c", false},  // overlong: three stray bytes
        {"a???c", "a\xE0\x80\x80" "c", true},
        {"a?c", "a\xED\xA0\x80" "c", false},  // a surrogate is no character either
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

TEST(Wildcard, BackslashWithoutEscapes) {
    const MatchCase cases[] = {
        {"a\\b", "a\\b", true},
        {"a\\b", "ab", false},
        {"\\n", "\n", false},
        {"\\*", "\\abc", true},
        {"\\", "\\", true},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

TEST(Wildcard, WholeVariantDoesNotSplit) {
    const MatchCase cases[] = {
        {"x;y", "x;y", true},
        {"x;y", "x", false},
        {"x\\;y", "x;y", true},
        {"*.EXE;*", "a.exe;b", true},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcardWhole);
}

struct CoreCase {
    std::string pattern;
    std::string name;
    unsigned options;
    bool fits;
};

TEST(Wildcard, CoreOptions) {
    constexpr unsigned kCase = kWildcardCaseSensitive;
    constexpr unsigned kEsc = kWildcardBackslashEscapes;
    constexpr unsigned kPre = kWildcardPrefix;
    const CoreCase cases[] = {
        {"ABC", "abc", 0, true},
        {"ABC", "abc", kCase, false},
        {"ABC", "ABC", kCase, true},
        {"\xC3\x84", "\xC3\xA4", kCase, false},
        {"[A-C]", "b", kCase, false},
        {"a;b", "a;b", 0, true},
        {"a\\*", "a*", kEsc, true},
        {"a\\*", "abc", kEsc, false},
        {"a\\*", "a\\bc", 0, true},
        {"\\?", "?", kEsc, true},
        {"\\?", "x", kEsc, false},
        {"\\[x]", "[x]", kEsc, true},
        {"\\X", "x", kEsc, true},
        {"\\X", "x", kEsc | kCase, false},
        {"\\\xC3\x84", "\xC3\xA4", kEsc, true},  // an escaped character is a whole one, folded
        {"\\\xC3\x84", "\xC3\xA4", kEsc | kCase, false},
        {"\\a\\b\\f\\n\\r\\t", "\a\b\f\n\r\t", kEsc, true},
        {"\\n", "n", kEsc, false},
        {"*\\t", "a\t", kEsc, true},
        {"*\\*", "abc*", kEsc, true},
        {"\\;", ";", kEsc, true},
        {"a\\", "a\\", kEsc, true},  // a '\' at the end stands for itself
        {"[\\]]", "]", kEsc, true},
        {"[a\\-z]", "-", kEsc, true},
        {"[a\\-z]", "b", kEsc, false},
        {"[\\!a]", "!", kEsc, true},
        {"abc", "abcdef", kPre, true},
        {"abd", "abcdef", kPre, false},
        {"", "x", kPre, true},
        {"a?", "a", kPre, false},
        {"*x", "axb", kPre, true},
        {"[0-9]", "7up", kPre, true},
        {"AB", "ABc", kCase | kPre, true},
        {"AB", "abc", kCase | kPre, false},
    };
    for (const CoreCase& c : cases) {
        SCOPED_TRACE("pattern \"" + c.pattern + "\" name \"" + c.name + "\" options " + std::to_string(c.options));
        EXPECT_EQ(matchWildcardCore(c.pattern, c.name, c.options), c.fits);
    }
}

TEST(Wildcard, ManyStarsOnLongNamesStayFast) {
    const std::string as(20000, 'a');
    const MatchCase cases[] = {
        {"*a*a*a*a*a*b", as, false},
        {"*a*a*a*a*a*b", as + "b", true},
        {"*?*?*?*?*?*?*b", as, false},
        {"*[a]*[a]*[!a]", as, false},
    };
    for (const MatchCase& c : cases) ExpectMatches(c, matchWildcard);
}

}  // namespace
}  // namespace support
