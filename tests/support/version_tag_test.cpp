/*
 * Checks version tags. ParseVersionText reads text into a VersionTriple, triples order field by
 * field as numbers, and a scanner finds the first "$VER:" tag in a byte stream whose text parses.
 * The scanner is driven two ways: VersionTagScanner fed in two pieces and then finished, and
 * ReadVersionTagFromStream pulling blocks from a callback. Each content is tried at every split
 * point and several block sizes, so a tag cut at any byte must still be found.
 */
#include "support/version_tag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace support {

// Lets gtest print triples as major.minor.release in failures and traces. It sits in the type's
// namespace so that gtest finds it by argument-dependent lookup.
void PrintTo(const VersionTriple& v, std::ostream* os) { *os << v.major << '.' << v.minor << '.' << v.release; }

namespace {

struct TextCase {
    std::string text;
    VersionTriple version;
};

TEST(VersionTag, VersionTexts) {
    // Leading blanks are skipped. After a '$', reading starts past the first ':'. Major and minor
    // are both needed ("5" and "5." give 0.0.0), a missing release is 0, and a fourth field is
    // ignored. Numbers too large end up as 4294967295.
    const TextCase cases[] = {
        {"5.2.17", {5, 2, 17}},
        {"  5.2", {5, 2, 0}},
        {"\t4.0.1", {4, 0, 1}},
        {"Nivelmark 4.0", {4, 0, 0}},
        {"$VER: Nivelmark.exe 5.2.17 (12.03.2020)", {5, 2, 17}},
        {"$VER: 5.3", {5, 3, 0}},
        {"$x:6.1", {6, 1, 0}},
        {"$Revision 1.2", {0, 0, 0}},  // no ':' to read from
        {"v5.2.1", {0, 0, 0}},         // the whole first word is skipped
        {"5.2.1.9", {5, 2, 1}},
        {"5.2.", {5, 2, 0}},
        {"5", {0, 0, 0}},
        {"5.", {0, 0, 0}},
        {"5 .2", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"Nivelmark", {0, 0, 0}},
        {"99999999999.1.4294967295", {4294967295u, 1, 4294967295u}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseVersionText(c.text), c.version);
    }
}

struct OrderCase {
    VersionTriple lower;
    VersionTriple higher;
};

TEST(VersionTag, TriplesCompareFieldByFieldAsNumbers) {
    // Numeric order per field puts 5.2.9 below 5.10.0, the reverse of comparing the texts.
    const OrderCase cases[] = {
        {{5, 2, 9}, {5, 10, 0}},
        {{5, 2, 16}, {5, 2, 17}},
        {{5, 99, 99}, {6, 0, 0}},
        {{1, 9, 99}, {1, 10, 0}},
        {{0, 0, 0}, {0, 0, 1}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lower) + " < " + ::testing::PrintToString(c.higher));
        EXPECT_LT(c.lower, c.higher);
        EXPECT_GT(c.higher, c.lower);
        EXPECT_NE(c.lower, c.higher);
    }
    EXPECT_EQ((VersionTriple{5, 2, 17}), (VersionTriple{5, 2, 17}));
}

// Hands out at most blockSize bytes, and never more than the reader's room cap. At the end of
// content it returns 0.
std::optional<VersionTag> ScanInBlocks(const std::string& content, std::size_t blockSize) {
    std::size_t offset = 0;
    return ReadVersionTagFromStream([&](char* buf, std::size_t cap) {
        const std::size_t n = std::min({blockSize, cap, content.size() - offset});
        std::memcpy(buf, content.data() + offset, n);
        offset += n;
        return n;
    });
}

// feed returns true once the result is settled, so the second piece is fed only if the first did
// not settle it. finish then decides a tag still open at the end of the input.
std::optional<VersionTag> ScanInTwo(const std::string& content, std::size_t split) {
    VersionTagScanner scanner;
    if (!scanner.feed(content.data(), split)) scanner.feed(content.data() + split, content.size() - split);
    scanner.finish();
    return scanner.result();
}

void ExpectTag(const std::optional<VersionTag>& found, const std::optional<VersionTag>& expected) {
    // Stops before dereferencing when only one side has a tag.
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (!expected) return;
    EXPECT_EQ(found->version, expected->version);
    EXPECT_EQ(found->text, expected->text);
}

struct ScanCase {
    const char* what;
    std::string content;
    std::optional<VersionTag> tag;
};

// Every byte value but '$', so that no tag can begin in it.
std::string Binary(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // 37 is odd, so i * 37 + 11 passes through all 256 byte values every 256 bytes. Only '$'
        // is swapped out.
        const auto byte = static_cast<char>((i * 37 + 11) % 256);
        bytes[i] = byte == '$' ? '#' : byte;
    }
    return bytes;
}

TEST(VersionTag, ScannerFindsTheFirstTagThatParses) {
    const std::string junk = Binary(300);
    // A tag ends at a line end or a zero byte. Runs of blanks in its text shrink to one space, and
    // blanks at either end go. Only the first 124 bytes after "$VER:" are read for the numbers, so
    // after 119 spaces "12.345" reads as 12.34. The kept text stops at 254 characters. A tag that
    // does not parse is passed over for a later one.
    const ScanCase cases[] = {
        {"middle", junk + "$VER: Nivelmark.exe 5.2.17 (12.03.2020)" + std::string(1, '\0') + junk,
         VersionTag{{5, 2, 17}, "Nivelmark.exe 5.2.17 (12.03.2020)"}},
        {"at the very end", junk + "$VER: 5.2.9", VersionTag{{5, 2, 9}, "5.2.9"}},
        {"first of two", "$VER: a 1.0\n$VER: b 2.0\n", VersionTag{{1, 0, 0}, "a 1.0"}},
        {"unparsable, then good", "$VER: broken\n..$VER: x 1.2.3\r\n", VersionTag{{1, 2, 3}, "x 1.2.3"}},
        {"no dot, then good", "$VER: 5 $VER: 6.1", VersionTag{{6, 1, 0}, "6.1"}},
        {"tab and no name", "$VER:\t5.2", VersionTag{{5, 2, 0}, "5.2"}},
        {"dollar before the tag", "$$VER: 1.2", VersionTag{{1, 2, 0}, "1.2"}},
        {"blank runs in the text", "$VER:  Name \t  5.2.1   (date)\r\n",
         VersionTag{{5, 2, 1}, "Name 5.2.1 (date)"}},
        {"numbers within 124 bytes", "$VER: " + std::string(100, 'x') + " 1.2\n",
         VersionTag{{1, 2, 0}, std::string(100, 'x') + " 1.2"}},
        {"numbers cut at 124 bytes", "$VER:" + std::string(119, ' ') + "12.345\n", VersionTag{{12, 34, 0}, "12.345"}},
        {"text cut at 254", "$VER: 1.2 " + std::string(300, 'y'),
         VersionTag{{1, 2, 0}, "1.2 " + std::string(250, 'y')}},
        {"numbers past 124 bytes", "$VER: " + std::string(130, 'x') + " 1.2\n", std::nullopt},
        {"the line ends the tag", "$VER: name\n 1.2", std::nullopt},
        {"a zero byte ends the tag", std::string("$VER:\0 1.2", 10), std::nullopt},
        {"none", junk + "no tag here $VE", std::nullopt},
        {"lower case", "$ver: 1.2", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Splits run from 0 to the full size, so each byte of the tag takes its turn at the cut.
        for (std::size_t split = 0; split <= c.content.size(); ++split) {
            SCOPED_TRACE("split at " + std::to_string(split));
            ExpectTag(ScanInTwo(c.content, split), c.tag);
        }
        for (std::size_t blockSize : {1, 3, 7, 1024}) {
            SCOPED_TRACE("blocks of " + std::to_string(blockSize));
            ExpectTag(ScanInBlocks(c.content, blockSize), c.tag);
        }
    }
}

TEST(VersionTag, TagAcrossFileBlocks) {
    // The tag starts three bytes before the end of the first block, so "$VE" lands in one read and
    // the rest in the next.
    std::string content = Binary(kVersionTagBlockSize * 3);
    const std::string tag = "$VER: 7.8.9\n";
    content.replace(kVersionTagBlockSize - 3, tag.size(), tag);
    ExpectTag(ScanInBlocks(content, kVersionTagBlockSize), VersionTag{{7, 8, 9}, "7.8.9"});
}

TEST(VersionTag, ReadingStopsOnceTheTagIsSettled) {
    const std::string first = "....$VER: x 3.1.4 (date)\n";
    bool firstGiven = false;
    // A second call fails the test: once the tag's line has ended, the reader must stop asking
    // even though the first block never signalled the end of the stream.
    const std::optional<VersionTag> tag = ReadVersionTagFromStream([&](char* buf, std::size_t cap) -> std::size_t {
        if (firstGiven) {
            ADD_FAILURE() << "read on after the tag's line had ended";
            return 0;
        }
        firstGiven = true;
        const std::size_t n = std::min(cap, first.size());
        std::memcpy(buf, first.data(), n);
        return n;
    });
    ExpectTag(tag, VersionTag{{3, 1, 4}, "x 3.1.4 (date)"});
}

}  // namespace
}  // namespace support
