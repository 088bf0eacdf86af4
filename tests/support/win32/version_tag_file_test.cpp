/*
 * Checks how "$VER:" version tags are read from files, and how the file facts for a copy decision
 * are gathered. For each case, ReadVersionTagWithText and ReadVersionTag run on the same file and
 * must agree. The cases put a tag at the start, across a read boundary, after a tag that fails to
 * parse, or nowhere. Other tests cover a missing file, which leaves the not-found error code, and
 * ReadCopyFileState, which reads the tag only when its second argument is true. A last test checks
 * that file times round to whole seconds.
 */
#include "support/win32/version_tag_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "jobs/win32/copy_file_state.h"
#include "jobs/win32/copy_job_fixture.h"
#include "support/error_codes.h"

namespace jobs::win32 {
namespace {

using testing::kSomeTime;
using testing::TimeText;

struct TagCase {
    const char* name;
    std::string bytes;
    std::optional<support::VersionTriple> version;
    std::string text;
};

// Filler that holds no "$VER:" but many of its first characters.
std::string Filler(std::size_t size) {
    // Cycles through the eight characters of the literal, NUL included, so the reader meets many
    // starts of "$VE" and "$V" that never become a full tag before the real one.
    std::string bytes;
    while (bytes.size() < size) bytes += "$VE\0$V\r\n"[bytes.size() % 8];
    return bytes;
}

class VersionTagFile : public testing::CopyJobTest {};

TEST_F(VersionTagFile, ReadsTheFirstTagThatParses) {
    constexpr std::size_t kBlock = support::kVersionTagBlockSize;
    // In "numbers across two reads" the tag starts 9 bytes before the block end. "$VER: x " fills
    // 8 of them, so "1" is the last byte of the first block and "2.34.56" comes from the next
    // read. The expected texts show that tabs and runs of spaces shrink to one space, that a NUL
    // ends the tag, and that a missing third number reads as 0.
    const TagCase cases[] = {
        {"at the start", "$VER: Nivelmark.exe 5.2.17 (12.03.2020)\r\nrest", support::VersionTriple{5, 2, 17},
         "Nivelmark.exe 5.2.17 (12.03.2020)"},
        {"across two reads", Filler(kBlock - 3) + "$VER:  quorinverexp.dll\t4.1\0tail", support::VersionTriple{4, 1, 0},
         "quorinverexp.dll 4.1"},
        {"numbers across two reads", Filler(kBlock - 9) + "$VER: x 12.34.56\n", support::VersionTriple{12, 34, 56},
         "x 12.34.56"},
        {"after one that does not parse", "$VER: broken\n" + Filler(3 * kBlock) + "$VER: 7.8.9",
         support::VersionTriple{7, 8, 9}, "7.8.9"},
        {"none", Filler(2 * kBlock + 5), std::nullopt, ""},
        {"empty", "", std::nullopt, ""},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFile("tagged.bin", c.bytes);
        const std::optional<support::VersionTag> tag = support::win32::ReadVersionTagWithText(Path("tagged.bin"));
        // If the two readers disagree about whether a tag exists, ASSERT_EQ ends the test before
        // *c.version can be read for a case that has none.
        ASSERT_EQ(tag.has_value(), c.version.has_value());
        EXPECT_EQ(support::win32::ReadVersionTag(Path("tagged.bin")), c.version);
        if (!tag) continue;
        EXPECT_EQ(tag->version, *c.version);
        EXPECT_EQ(tag->text, c.text);
    }
}

TEST_F(VersionTagFile, AMissingFileHasNoVersion) {
    EXPECT_EQ(support::win32::ReadVersionTag(Path("missing.dll")), std::nullopt);
    EXPECT_EQ(support::LastErrorCode(), support::kErrNotFound);
}

TEST_F(VersionTagFile, FileStatesForTheDecision) {
    MakeFile("x.dll", testing::Tagged("x.dll 3.2.1"), kSomeTime);
    const CopyFileState withTag = ReadCopyFileState(Path("x.dll"), true);
    EXPECT_TRUE(withTag.exists);
    EXPECT_EQ(withTag.size, testing::Tagged("x.dll 3.2.1").size());
    EXPECT_EQ(FormatLocalFileTime(withTag.time), TimeText(kSomeTime));
    ASSERT_TRUE(withTag.tag.has_value());
    EXPECT_EQ(withTag.tag->version, (support::VersionTriple{3, 2, 1}));
    EXPECT_FALSE(ReadCopyFileState(Path("x.dll"), false).tag.has_value()) << "tags are read only when asked for";
    const CopyFileState missing = ReadCopyFileState(Path("missing.dll"), true);
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.tag.has_value());
}

TEST(CopyFileTime, RoundsToWholeSecondsInLocalTime) {
    using testing::FileTime;
    // Taking kHalfSecond as named, exactly half a second rounds up to the later second and
    // anything less rounds down, on both sides of kSomeTime. The second check compares the
    // converted values themselves, not only their text.
    constexpr FileTime kHalfSecond = 5'000'000;
    const std::pair<FileTime, FileTime> cases[] = {
        {kSomeTime, kSomeTime},
        {kSomeTime + kHalfSecond - 1, kSomeTime},
        {kSomeTime + kHalfSecond, kSomeTime + 2 * kHalfSecond},
        {kSomeTime - kHalfSecond, kSomeTime},
        {kSomeTime - kHalfSecond - 1, kSomeTime - 2 * kHalfSecond},
    };
    for (const auto& [time, second] : cases) {
        SCOPED_TRACE(time);
        EXPECT_EQ(FormatLocalFileTime(ToLocalFileTime(time)), TimeText(second));
        EXPECT_EQ(ToLocalFileTime(time), ToLocalFileTime(second));
    }
}

}  // namespace
}  // namespace jobs::win32
