/*
 * Checks the printf-like formatter. FormatArgs takes a format and a span of FormatArg values,
 * Format is its variadic form, and an optional ConversionHandler gets first say on each
 * conversion. The table covers the program's own conversions: %D and %U group thousands with dots,
 * %#s quotes, %S escapes, and characters are written as UTF-8. A wrong argument type prints *BAD*,
 * and a null or missing string prints *NULL*.
 */
#include "support/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace support {
namespace {

// One format and one argument. FormatArg is built implicitly from ints, unsigned and 64-bit
// values, doubles, pointers and narrow or wide strings.
struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

TEST(Format, ConversionTable) {
    // The width counts digits but not the grouping dots: %5D of 1234 gives six characters and
    // %20LU gives 23. The size letter, not the argument, picks the bit count: %lx of a 64-bit -1
    // gives eight f's, and %Lx of an int -1 gives sixteen. %u of -1 gives 4294967295. %n uses up
    // its argument and prints nothing, an unknown letter like %q prints nothing, and a lone % at
    // the end is dropped.
    const Case cases[] = {
        {"%d", -42, "-42"},
        {"%D", 0, "0"},
        {"%D", -1234, "-1.234"},
        {"%D", 1234567, "1.234.567"},
        {"%5D", 1234, " 1.234"},
        {"%LD", std::int64_t{20000000000}, "20.000.000.000"},
        {"%20LU", std::uint64_t{17179869184}, "         17.179.869.184"},
        {"%U", 4294967295u, "4.294.967.295"},
        {"%u", -1, "4294967295"},
        {"%x", 255, "ff"},
        {"%#x", 3, "0x3"},
        {"%#X", 0xABu, "0XAB"},
        {"%o", 8, "10"},
        {"%#o", 8, "010"},
        {"%05d", -42, "-0042"},
        {"%-5d|", 42, "42   |"},
        {"%3d", 7, "  7"},
        {"%s", "text", "text"},
        {"%#s", "C:\\x", "\"C:\\x\""},
        {"%#s", static_cast<const char*>(nullptr), "\"*NULL*\""},
        {"%s", static_cast<const char*>(nullptr), "*NULL*"},
        {"%S", "a\tb\"c", "a\\tb\\\"c"},
        {"%#S", "x\\y\r\nz\x1b", "\"x\\\\y\\nz\\e\""},
        {"%S", "\a\b\f\x01", "\\a\\b\\f"},
        {"%S", "nb\xC2\xA0sp", "nb\\\xC2\xA0sp"},
        {"%.3s", "abcdef", "abc"},
        {"%.2s", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\xA4\xC3\xB6"},
        {"%24.24s|", "ProductName", "             ProductName|"},
        {"%-6s|", "ab", "ab    |"},
        {"%c", 'A', "A"},
        {"%C", 7, "."},
        {"%c", 0xE4, "\xC3\xA4"},  // values 128-255 are Latin-1 characters, written in UTF-8
        {"%C", 0xE4, "\xC3\xA4"},
        {"%c", 0xA0, "\xC2\xA0"},
        {"%c", 0xFF, "\xC3\xBF"},
        {"%c", 0x1E4, "\xC3\xA4"},  // without a size only the low byte counts
        {"%C", 0x7F, "."},
        {"%C", 0x85, "."},  // a control of the upper half is not printable either
        {"%lC", 0x20AC, "\xE2\x82\xAC"},
        {"%lc", 0xE4, "\xC3\xA4"},
        {"%0.1f", 2.25, "2.2"},
        {"%.0f", 59.6, "60"},
        {"%f", 1.5, "1.5000000000000000"},
        {"%n|", 5, "|"},
        {"%p", static_cast<const void*>(nullptr), "0000000000000000"},
        {"%.8P", 0xABCu, "00000ABC"},
        {"%ws", L"w\u00e4", "w\xC3\xA4"},
                {"100%%", 0, "100%"},
        {"%d", "text", "*BAD*"},
        {"%s", 5, "*BAD*"},
        {"%q|", 1, "|"},
        {"end%", 1, "end"},
        {"%lx", std::int64_t{-1}, "ffffffff"},
        {"%Lx", -1, "ffffffffffffffff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Each case's single argument is viewed as a one-element span.
        EXPECT_EQ(FormatArgs(c.format, std::span<const FormatArg>(&c.arg, 1)), c.expected);
    }
}

TEST(Format, VariadicAndMissingArguments) {
    EXPECT_EQ(Format("%s-%d-%#x", std::string("a"), 2, 255u), "a-2-0xff");
    // A '*' takes the width from the argument before the value. So 4 then 7 gives "   7", and 3
    // then 8 with '-' gives "8  ".
    EXPECT_EQ(Format("%*d|%-*d|", 4, 7, 3, 8), "   7|8  |");
    // With no arguments at all, %s reads as *NULL* and %d as 0.
    EXPECT_EQ(Format("%s %d"), "*NULL* 0");
    EXPECT_EQ(Format("Processors    : %d [%#x]\n", 2, 3u), "Processors    : 2 [0x3]\n");
}

TEST(Format, HugeWidthIsBounded) {
    const std::string out = Format("%999999999d", 1);
    // The width asks for almost a billion characters, but the output must stay at most 5000.
    EXPECT_LE(out.size(), 5000u);
}

// Takes only %k. It writes the digits that follow it in angle brackets, uses up one argument, and
// returns how many characters of rest it consumed so the formatter skips them. Returning 0 for
// other letters leaves them to the formatter.
class EchoHandler : public ConversionHandler {
public:
    std::size_t convert(const Conversion& conversion, std::string_view rest, ArgCursor& args, FormatSink& sink) override {
        if (conversion.letter != 'k') return 0;
        std::size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        sink.write("<");
        sink.write(rest.substr(0, digits));
        sink.write(">");
        args.next();
        return digits;
    }
};

TEST(Format, CallerConversionHandler) {
    EchoHandler handler;
    const FormatArg args[] = {FormatArg(1), FormatArg(2), FormatArg(3)};
    // Each %k uses up one argument, so %d gets the third, 3. The backslash between the two is
    // plain text.
    EXPECT_EQ(FormatArgs("%k19\\%k32 %d", args, &handler), "<19>\\<32> 3");
    // With no digits the handler still writes the brackets and consumes nothing of the format.
    EXPECT_EQ(FormatArgs("%k", {}, &handler), "<>");
}

}  // namespace
}  // namespace support
