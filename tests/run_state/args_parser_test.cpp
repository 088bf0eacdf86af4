/*
 * Drives the argument parser through table rows. Each Case pairs a template and a line with three
 * expectations: the parse description, the error text and the output text that a RecordingArgsSink
 * captures. Check compares all three, so a row that expects no text also proves the parser stayed
 * silent. Later tests call ParseArgs, ReadArgsText and ReadArgsLine directly. They cover slot
 * access, NUL handling, length and list limits, and inputs large enough that a non-linear reader
 * would stall. In the expectations, "FAIL" marks a null parse. Otherwise each given slot is
 * written as its index and '+', then a bracketed text, a '#' number or braced list entries.
 */
#include "run_state/args_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_state/args_describe.h"
#include "support/encoding.h"

namespace run_state {
namespace {

using run_state::testing::DescribeArgs;
using run_state::testing::RecordingArgsSink;

// Slots: 0 PRODUCTNAME, 1 DRY, 2 SILENT, 3 APPSIZE, 4 FLIP, 5 TITLE.
constexpr const char* kMain = "PRODUCTNAME/K,DRY/S,SILENT=QUIET/S,APPSIZE/K/N,FLIP/T,TITLE";
// Only keywords, like the program's own template.
constexpr const char* kKeywords = "PRODUCTNAME/K,DRY/S";
// Items without /K are filled from plain words in template order, and MORE/M collects whatever is
// left, as "a 12 b c" shows with b and c in slot 2.
constexpr const char* kPositional = "FROM,TO/N,MORE/M";
// A /F item takes the rest of the line as it stands from where it starts, commas, equals signs,
// quotes and later keywords included.
constexpr const char* kFinal = "NAME/K,REST/F";
// With /F/K the rest is only taken after its keyword, so a word left over is an error instead of
// falling into REST.
constexpr const char* kFinalKeyword = "NAME/K,REST/F/K";
// A /M/K item needs its keyword before every entry: "FILE a b" fails on b.
constexpr const char* kMultipleKeyword = "FILE/M/K,OPT/S";
// CODE is the positional block item and BODY must be named; NAME lets the rows check that a block
// ends where it should.
constexpr const char* kBlocks = "CODE/B,NAME/K,BODY/K/B";
// Each /A item that is not given adds its own error line and fails the parse.
constexpr const char* kAlways = "NAME/A,OPT/S,OTHER/K/A";

// One table row; errors, output and flags default to empty or zero, so most rows state only the
// expected description.
struct Case {
    const char* templ;
    std::string line;
    std::string expected;
    std::string errors = "";
    std::string output = "";
    std::uint32_t flags = 0;
};

// Room for ten slots is asked, more than any template here needs, and the trace puts line and
// template into every failure message because one test holds many rows.
void Check(const Case& c) {
    SCOPED_TRACE("line |" + c.line + "| template " + c.templ);
    RecordingArgsSink sink;
    const auto parse = ParseArgs(c.line, c.templ, 10, c.flags, &sink);
    EXPECT_EQ(DescribeArgs(parse.get()), c.expected);
    EXPECT_EQ(sink.errors, c.errors);
    EXPECT_EQ(sink.output, c.output);
}

TEST(ArgsParser, KeywordsAndValues) {
    // Keywords match without regard to case and take their value after '=', a blank or a comma,
    // even when that value spells another keyword. A word that is no free keyword fills TITLE,
    // slot 5, the only positional item. kKeywords has no such slot, so the word fails as Unknown,
    // and only kArgsQuiet silences that error.
    const Case cases[] = {
        {kMain, "", ""},
        {kMain, "   ", ""},
        {kMain, "PRODUCTNAME=Nivelmark", "0+[Nivelmark]"},
        {kMain, "PRODUCTNAME Nivelmark", "0+[Nivelmark]"},
        {kMain, "PRODUCTNAME = Nivelmark", "0+[Nivelmark]"},
        {kMain, "productName=Nivelmark", "0+[Nivelmark]"},
        {kMain, "PRODUCTNAME,Nivelmark", "0+[Nivelmark]"},
        {kMain, "PRODUCTNAME \"Nivelmark  Pro\"", "0+[Nivelmark  Pro]"},
        {kMain, "PRODUCTNAME=\"a b", "0+[a b]"},  // unclosed quote runs to the end
        {kMain, "PRODUCTNAME", "0+"},
        {kMain, "PRODUCTNAME==x", "0+[=x]"},
        {kMain, "PRODUCTNAME DRY", "0+[DRY]"},
        {kMain, "\"PRODUCTNAME\" x", "0+[x]"},  // a quoted keyword counts for the first item only
        {kMain, "\"DRY\"", "5+[DRY]"},
        {kMain, "TITLE x", "5+[x]"},
        {kMain, "bogus", "5+[bogus]"},
        {kMain, "DRY DRY", "1+#1 5+[DRY]"},  // a used keyword is a plain word
        {kMain, "quiet", "2+#1"},
        {kMain, "(PRODUCTNAME) x", "0+[x]"},      // a block with no /B item is a plain word
        {kMain, "DRY {} PRODUCTNAME=x", "1+#1"},  // an empty block ends the line
        {kKeywords, "bogus", "FAIL", "ArgsErr: Unknown |bogus|\n"},
        {kKeywords, "PRODUCTNAME=x DRY bogus", "FAIL", "ArgsErr: Unknown |bogus|\n"},
        {kKeywords, "bogus", "FAIL", "", "", kArgsQuiet},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, SwitchesAndToggles) {
    // ON, TOGGLE, 1 and 10 switch a /S or /T item on, while OFF, 0, 01 and 2 leave it ungiven; yes
    // or an empty value fail. In "FLIP=1 FLIP" the second FLIP arrives after the keyword is used
    // and lands in TITLE.
    const Case cases[] = {
        {kMain, "DRY", "1+#1"},
        {kMain, "dry", "1+#1"},
        {kMain, "DRY=ON", "1+#1"},
        {kMain, "DRY=on", "1+#1"},
        {kMain, "DRY = ON", "1+#1"},
        {kMain, "DRY==ON", "1+#1"},
        {kMain, "DRY \"=ON\"", "1+#1"},
        {kMain, "DRY=OFF", ""},  // off counts as not given
        {kMain, "DRY=1", "1+#1"},
        {kMain, "DRY=10", "1+#1"},
        {kMain, "DRY=0", ""},
        {kMain, "DRY=01", ""},
        {kMain, "DRY=2", ""},
        {kMain, "DRY=TOGGLE", "1+#1"},
        {kMain, "DRY=yes", "FAIL"},
        {kMain, "DRY=", "FAIL"},
        {kMain, "DRY PRODUCTNAME=x", "0+[x] 1+#1"},
        {kMain, "FLIP", "4+#1"},
        {kMain, "FLIP=TOGGLE", "4+#1"},
        {kMain, "FLIP=OFF", ""},
        {kMain, "FLIP=1 FLIP", "4+#1 5+[FLIP]"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, Numbers) {
    // A 0x or 0X prefix reads hex and a leading 0 reads octal, so 017 is 15, and 08 reads as 0
    // because 8 is no octal digit. Reading stops at the first non-digit (12abc gives 12), and
    // results beyond the 32-bit signed range clamp to its ends. A value that reads as zero, or has
    // no digits, shows as given without a number; no value at all, or an empty quoted one, fails
    // with the /N error.
    const Case cases[] = {
        {kMain, "APPSIZE=314572800", "3+#314572800"},
        {kMain, "APPSIZE 0x1F", "3+#31"},
        {kMain, "APPSIZE=0XfF", "3+#255"},
        {kMain, "APPSIZE=017", "3+#15"},
        {kMain, "APPSIZE=08", "3+"},
        {kMain, "APPSIZE=0", "3+"},
        {kMain, "APPSIZE=0x", "3+"},
        {kMain, "APPSIZE=-5", "3+#-5"},
        {kMain, "APPSIZE=+7", "3+#7"},
        {kMain, "APPSIZE=12abc", "3+#12"},
        {kMain, "APPSIZE=abc", "3+"},
        {kMain, "APPSIZE=\" 42\"", "3+#42"},
        {kMain, "APPSIZE=2147483647", "3+#2147483647"},
        {kMain, "APPSIZE=99999999999999999999", "3+#2147483647"},
        {kMain, "APPSIZE=-2147483648", "3+#-2147483648"},
        {kMain, "APPSIZE=-0x80000001", "3+#-2147483648"},
        {kMain, "APPSIZE", "FAIL", "ArgsErr: /N without args, Template=APPSIZE\n"},
        {kMain, "APPSIZE=\"\"", "FAIL", "ArgsErr: /N without args, Template=APPSIZE\n"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, PositionalFinalAndMultipleItems) {
    // A positional /N item takes only a word that starts with a digit, so in "a b 12" the word b
    // goes to MORE instead. Positional items fill before /M entries, which is why z lands in FROM.
    // /F drops blanks, tabs and commas after its '=' but keeps trailing blanks.
    const Case cases[] = {
        {kPositional, "a 12 b c", "0+[a] 1+#12 2+{b}{c}"},
        {kPositional, "a b 12", "0+[a] 1+#12 2+{b}"},        // /N takes only a word that starts with a digit
        {kPositional, "MORE x more y z", "0+[z] 2+{x}{y}"},  // positional items first
        {kPositional, "TO 0x10", "1+#16"},
        {kFinal, "NAME=x the rest, of=it ", "0+[x] 1+[the rest, of=it ]"},
        {kFinal, "REST=a NAME=b", "1+[a NAME=b]"},
        {kFinal, "REST", "1+"},
        {kFinal, "REST= ,\tx y ", "1+[x y ]"},
        {kFinal, "word and more", "1+[word and more]"},
        {kFinal, "\"quoted start\" tail", "1+[\"quoted start\" tail]"},
        {kFinalKeyword, "NAME x stray", "FAIL", "ArgsErr: /F/K without args, Template=REST String=|stray|\n"},
        {kFinalKeyword, "REST=a b", "1+[a b]"},
        {kMultipleKeyword, "FILE a FILE b OPT", "0+{a}{b} 1+#1"},
        {kMultipleKeyword, "FILE a b", "FAIL", "ArgsErr: /M/K without args, Template=FILE String=|b|\n"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, Blocks) {
    // A block keeps its inner brackets and quotes, and only its own bracket kind counts for
    // nesting. An unclosed block or quote runs to the end of the line. Without brackets, a /B
    // value ends at the first unquoted ';'. A value quoted as a whole loses its quotes, while one
    // that is only partly quoted keeps them. Once CODE is used, a second block is unknown, but a
    // block spelling a keyword, like (NAME), acts as that keyword.
    const Case cases[] = {
        {kBlocks, "NAME=x {a {b} \"}\" c}", "0+[a {b} \"}\" c] 1+[x]"},
        {kBlocks, "BODY=(x (y) z) NAME n", "1+[n] 2+[x (y) z]"},
        {kBlocks, "BODY [x {y] NAME n", "1+[n] 2+[x {y]"},  // only brackets of the same kind count
        {kBlocks, "BODY=plain \"a;b\" text; NAME=n", "1+[n] 2+[plain \"a;b\" text]"},
        {kBlocks, "BODY=\"q (x\" NAME=n", "1+[n] 2+[q (x]"},
        {kBlocks, "BODY=[unbalanced [x]", "2+[unbalanced [x]]"},
        {kBlocks, "BODY=(\"unclosed ) quote", "2+[\"unclosed ) quote]"},
        {kBlocks, "\"quoted block\"", "0+[quoted block]"},
        {kBlocks, "[first] [second]", "FAIL", "ArgsErr: Unknown |second|\n"},
        {kBlocks, "[first] (NAME) n", "0+[first] 1+[n]"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, AlwaysItemsMustBeGiven) {
    // Missing /A items are reported one line each, in template order, even when another keyword
    // was given.
    const Case cases[] = {
        {kAlways, "x OTHER y", "0+[x] 2+[y]"},
        {kAlways, "OPT", "FAIL", "ArgsErr: /A unused, Template=NAME\nArgsErr: /A unused, Template=OTHER\n"},
        {kAlways, "OTHER y", "FAIL", "ArgsErr: /A unused, Template=NAME\n"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, KeysAndQuestionMarks) {
    // The * key and a leading '?' echo the template itself into the error text, so rows compare
    // against it.
    const std::string main = kMain;
    // What ^ and ! print when only DRY is given: a header, one item per line with its value, then
    // a blank line.
    const std::string list = "---------- Argument List --------\nDRY/S [TRUE]\n\n";
    const Case cases[] = {
        {kMain, "{^} DRY", "1+#1", "", list},
        {kMain, " \t{!} DRY", "1+#1", "", list},
        {kMain, "{^} bogus", "5+[bogus]", "", "---------- Argument List --------\nTITLE [bogus]\n\n"},
        {kKeywords, "{^} bogus", "FAIL", "ArgsErr: Unknown |bogus|\n"},  // no list after a failure
        {kMain, "{*} DRY", "FAIL", main + "\n"},
        {kMain, "{?} DRY", "1+#1", "", "Keys: {?,%,^,!,*}\n"},
        {kMain, "{,}} DRY", "1+#1"},
        {kMain, "{x%} DRY", "1+#1", "Unknown Key 'x'\nUnknown Key '%'\n"},
        {kMain, "{\xC3\xA4\xF0\x9F\x98\x80} DRY", "1+#1", "Unknown Key '\xC3\xA4'\nUnknown Key '\xF0\x9F\x98\x80'\n"},
        {kMain, "{\xFF} DRY", "1+#1", "Unknown Key '\xEF\xBF\xBD'\n"},
        {kMain, "{^}DRY", "", "Unknown Key 'D'\nUnknown Key 'R'\nUnknown Key 'Y'\n",
         "---------- Argument List --------\n\n"},
        {kMain, "{", ""},
        {kMain, "??", "FAIL"},
        {kMain, "  ?? DRY", "FAIL"},
        {kMain, "?", "FAIL", main + ":"},
        {kMain, "?x DRY", "FAIL", main + ":"},
        {kMain, "{^} ?", "FAIL", main + ":"},
        {kMain, "DRY ?", "1+#1 5+[?]"},
        // Quiet: no texts, the same results.
        {kMain, "{^} DRY", "1+#1", "", "", kArgsQuiet},
        {kMain, "{*} DRY", "FAIL", "", "", kArgsQuiet},
        {kMain, "{?x} DRY", "1+#1", "", "", kArgsQuiet},
        {kMain, "?", "FAIL", "", "", kArgsQuiet},
        // Raw line: keys and question marks are ordinary words.
        {kMain, "{^} DRY", "1+#1 5+[^]", "", "", kArgsRawLine},
        {kMain, "??", "5+[??]", "", "", kArgsRawLine},
        {kMain, "DRY", "1+#1", "", "---------- Argument List --------\nRawLine-Mode\nDRY/S [TRUE]\n\n",
         kArgsRawLine | kArgsListAfterParse},
        {kMain, "DRY", "1+#1", "", list, kArgsListAfterParse},
        {kMain, "DRY", "1+#1", "", "", kArgsListAfterParse | kArgsQuiet},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, ArgumentListShowsEveryGivenItem) {
    // The list shows each given item under its template name and alias, with modifiers in a fixed
    // order (Z/R/A/K/N prints as Z/K/N/A/R). Numbers appear in decimal, switches as TRUE and lists
    // as braced entries joined by commas. An empty given text shows as [], and items not given or
    // switched OFF are left out.
    const Case cases[] = {
        {"NAME=N/K,DRY/S,OFF/S,COUNT/K/N,FLIP/T,FILES/M,RAW/K/R,UNSET/K",
         "{^} NAME=nm DRY OFF=OFF COUNT=0x10 FLIP FILES a FILES b c RAW=\"x y\"",
         "0+[nm] 1+#1 3+#16 4+#1 5+{a}{b}{c} 6+[x y]", "",
         "---------- Argument List --------\n"
         "NAME=N/K [nm]\n"
         "DRY/S [TRUE]\n"
         "COUNT/K/N [16]\n"
         "FLIP/T [TRUE]\n"
         "FILES/M [{a}, {b}, {c}]\n"
         "RAW/K/R [x y]\n"
         "\n"},
        {"Z/R/A/K/N,ONE/M", "{^} Z 5 only", "0+#5 1+{only}", "",
         "---------- Argument List --------\nZ/K/N/A/R [5]\nONE/M [{only}]\n\n"},
        {"E/K,REST/F/S", "{^} E \"\" REST x", "0+ 1+[x]", "",
         "---------- Argument List --------\nE/K []\nREST/S/F [x]\n\n"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ArgsParser, TemplateErrorsFailTheParse) {
    // A template the compiler refuses fails the parse and names the template in the error;
    // kArgsQuiet keeps the failure but drops the text.
    const Case cases[] = {
        {"A/X", "A", "FAIL", "ArgsErr: bad Template (unknown modifier): A/X\n"},
        {"A/M,B/F", "", "FAIL", "ArgsErr: bad Template (more than one /M or /F item): A/M,B/F\n"},
        {"A/M,B/F", "", "FAIL", "", "", kArgsQuiet},
    };
    for (const Case& c : cases) Check(c);
    RecordingArgsSink sink;
    // Three items with room for only two slots make ParseArgs return null.
    EXPECT_EQ(ParseArgs("", "A,B,C", 2, 0, &sink), nullptr);
    EXPECT_EQ(sink.errors, "ArgsErr: bad Template (too many items): A,B,C\n");
}

TEST(ArgsParser, ANulCharacterEndsTheLine) {
    // The string is built with an explicit length so the NUL stays inside; every reader stops
    // there and never sees PRODUCTNAME=x.
    const std::string line("DRY\0PRODUCTNAME=x", 17);
    EXPECT_EQ(DescribeArgs(ParseArgs(line, kMain, 10, 0, nullptr).get()), "1+#1");
    EXPECT_EQ(DescribeArgs(ReadArgsText(line, kMain, 10, nullptr).get()), "1+#1");
    EXPECT_EQ(DescribeArgs(ReadArgsLine("setup.exe " + line, kMain, 10, nullptr).get()), "1+#1");
    // A NUL at the very start ends the line before DRY, so nothing is given.
    EXPECT_EQ(DescribeArgs(ReadArgsLine(std::string("\0 DRY", 5), kMain, 10, nullptr).get()), "");
}

TEST(ArgsParser, SlotsPastTheTemplateAreEmpty) {
    // slotCount follows the template's two items, not the ten slots offered. slot() answers any
    // index beyond them, even the largest size_t, with an ungiven slot.
    const auto parse = ParseArgs("DRY", kKeywords, 10, 0, nullptr);
    ASSERT_NE(parse, nullptr);
    EXPECT_EQ(parse->slotCount(), 2u);
    EXPECT_TRUE(parse->slot(1).given);
    EXPECT_FALSE(parse->slot(2).given);
    EXPECT_FALSE(parse->slot(static_cast<std::size_t>(-1)).given);
}

struct LineCase {
    std::string commandLine;
    std::string expected;
    std::string errors = "";
    std::string output = "";
};

// The first word is the program path and is dropped. It may be quoted to hold blanks and may touch
// the next word. An unclosed quote swallows the whole line, and a leading blank means an empty
// path. Errors and key output reach the sink.
TEST(ArgsParser, ReadArgsLineSkipsTheProgramPathAndIsNotQuiet) {
    const LineCase cases[] = {
        {"", ""},
        {"setup.exe", ""},
        {"C:\\x\\setup.exe DRY", "1+#1"},
        {"setup.exe    DRY", "1+#1"},
        {"\"C:\\Program Files\\x\\nivelmark-setup.exe\" PRODUCTNAME=a", "0+[a]"},
        {"\"C:\\a b.exe\"DRY", "1+#1"},
        {"\"C:\\unclosed DRY", ""},
        {" DRY", "1+#1"},  // an empty path
        {"setup.exe PRODUCTNAME \"a\tb\"", "0+[a\tb]"},
        {"setup.exe bogus", "FAIL", "ArgsErr: Unknown |bogus|\n"},
        {"setup.exe {?}", "", "", "Keys: {?,%,^,!,*}\n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE("command line |" + c.commandLine + "|");
        RecordingArgsSink sink;
        EXPECT_EQ(DescribeArgs(ReadArgsLine(c.commandLine, kKeywords, 10, &sink).get()), c.expected);
        EXPECT_EQ(sink.errors, c.errors);
        EXPECT_EQ(sink.output, c.output);
    }
}

TEST(ArgsParser, ReadArgsTextReadsControlsAsBlanksAndIsQuiet) {
    // Tab, newline, carriage return and form feed become blanks even inside quotes, while a
    // vertical tab is kept. The sink gets no text even when the parse fails or keys are given.
    const LineCase cases[] = {
        {"PRODUCTNAME=\"a\tb\nc\rd\fe\"", "0+[a b c d e]"},
        {"\tDRY\r\n", "1+#1"},
        {"PRODUCTNAME\nx", "0+[x]"},
        {"PRODUCTNAME=\"a\vb\"", "0+[a\vb]"},
        {"bogus", "FAIL"},
        {"{*?x}", "FAIL"},
        {"??", "FAIL"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE("text |" + c.commandLine + "|");
        RecordingArgsSink sink;
        EXPECT_EQ(DescribeArgs(ReadArgsText(c.commandLine, kKeywords, 10, &sink).get()), c.expected);
        EXPECT_EQ(sink.errors, "");
        EXPECT_EQ(sink.output, "");
    }
}

TEST(ArgsParser, LongLinesAreCutBetweenCharacters) {
    const std::string ascii = "REST=" + std::string(10000, 'x');
    const std::string expectedAscii = "1+[" + std::string(kMaxArgsLineLength - 5, 'x') + "]";
    // ReadArgsText keeps kMaxArgsLineLength bytes, so after the five bytes of REST= the value
    // holds kMaxArgsLineLength - 5 x's. ReadArgsLine also counts "p.exe " against the limit,
    // leaving kMaxArgsLineLength - 11.
    EXPECT_EQ(DescribeArgs(ReadArgsText(ascii, kFinal, 2, nullptr).get()), expectedAscii);
    EXPECT_EQ(DescribeArgs(ReadArgsLine("p.exe " + ascii, kFinal, 2, nullptr).get()),
              "1+[" + std::string(kMaxArgsLineLength - 11, 'x') + "]");

    // "REST= " and then two-byte characters: byte 7,999 is the middle of one.
    std::string umlauts = "REST= ";
    for (int i = 0; i < 5000; ++i) umlauts += "\xC3\xA4";
    const auto parse = ReadArgsText(umlauts, kFinal, 2, nullptr);
    ASSERT_NE(parse, nullptr);
    // The kept length is pinned, and the text must still be valid UTF-8, so the cut backs off to a
    // character boundary instead of splitting one.
    EXPECT_EQ(parse->slot(1).text.size(), kMaxArgsLineLength - 7);
    EXPECT_TRUE(support::IsValidUtf8(parse->slot(1).text));
}

TEST(ArgsParser, ListsStopAtTheirLimit) {
    std::string line;
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < kMaxArgsListEntries; ++i) {
        line += " e" + std::to_string(i);
        entries.push_back("e" + std::to_string(i));
    }
    // Exactly kMaxArgsListEntries entries fit in one /M item, in the order given.
    const auto full = ParseArgs(line, "FILES/M", 1, 0, nullptr);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->slot(0).list, entries);

    for (int i = 0; i < 10000; ++i) line += " more";
    RecordingArgsSink sink;
    // One entry more fails the whole parse with the /M error rather than dropping the surplus.
    EXPECT_EQ(ParseArgs(line, "FILES/M", 1, 0, &sink), nullptr);
    EXPECT_EQ(sink.errors, "ArgsErr: /M too many args, Template=FILES\n");
}

TEST(ArgsParser, HugeInputsStayLinear) {
    // Nesting a million deep, balanced and unbalanced: a recursive or
    // quadratic block reader would not come back from these.
    constexpr std::size_t kDepth = 1000000;
    const std::string balanced = std::string(kDepth, '{') + "x" + std::string(kDepth, '}');
    const auto parse = ParseArgs(balanced + " tail", "CODE/B,REST/F", 2, kArgsRawLine, nullptr);
    ASSERT_NE(parse, nullptr);
    // Only the outermost braces are stripped; the inner pairs and x are kept whole, and the rest
    // after the block goes to REST.
    EXPECT_EQ(parse->slot(0).text, balanced.substr(1, balanced.size() - 2));
    EXPECT_EQ(parse->slot(1).text, "tail");

    const std::string open(kDepth, '(');
    // An unclosed block runs to the end of the line and loses only its opening bracket.
    EXPECT_EQ(DescribeArgs(ParseArgs("CODE=" + open, "CODE/K/B", 1, 0, nullptr).get()), "0+[" + open.substr(1) + "]");

    std::string tokens;
    for (int i = 0; i < 200000; ++i) tokens += "word, ";
    // This many entries pass the /M limit, so the list fails, while /F takes the same text whole.
    EXPECT_EQ(ParseArgs(tokens, "FILES/M", 1, kArgsQuiet, nullptr), nullptr);
    const auto rest = ParseArgs(tokens, "REST/F", 1, 0, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->slot(0).text, tokens);

    std::string unknownKeys;
    for (int i = 0; i < 100000; ++i) unknownKeys += "Unknown Key '%'\n";
    RecordingArgsSink sink;
    // An unclosed key group of unknown keys still yields a parse, and every key is reported on its
    // own line.
    EXPECT_NE(ParseArgs("{" + std::string(100000, '%'), kMain, 10, 0, &sink), nullptr);
    EXPECT_EQ(sink.errors, unknownKeys);
}

}  // namespace
}  // namespace run_state
