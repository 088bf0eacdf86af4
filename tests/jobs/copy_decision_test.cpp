#include "jobs/copy_decision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace jobs {

void PrintTo(const CopyProtocolLine& line, std::ostream* os) {
    *os << run_state::LogLevelName(line.level) << ' ' << ::testing::PrintToString(line.text);
}

namespace {

using run_state::LogLevel;

constexpr LocalFileTime kOlder{2024, 3, 5, 14, 3, 9};
constexpr LocalFileTime kNewer{2024, 3, 5, 14, 3, 10};

support::VersionTag Tag(support::VersionTriple version, std::string text) { return {version, std::move(text)}; }

CopyFileState File(std::uint64_t size, LocalFileTime time, std::optional<support::VersionTag> tag = std::nullopt) {
    return CopyFileState{true, size, time, std::move(tag)};
}

const CopyFileState kMissing{};

struct DecisionCase {
    const char* name;
    CopyFlags flags;
    const char* sourcePath;
    CopyFileState source;
    CopyFileState destination;
    CopyAction action;
    std::vector<CopyProtocolLine> lines;
};

CopyProtocolLine Plain(std::string text) { return {LogLevel::None, std::move(text)}; }
CopyProtocolLine Error(std::string text) { return {LogLevel::Error, std::move(text)}; }

void ExpectDecision(const DecisionCase& c) {
    SCOPED_TRACE(c.name);
    CopyDecisionInput input;
    input.flags = c.flags;
    input.sourcePath = c.sourcePath;
    input.destinationName = "file.dll";
    input.source = c.source;
    input.destination = c.destination;
    const CopyDecisionResult result = DecideCopy(input);
    EXPECT_EQ(CopyActionName(result.action), std::string(CopyActionName(c.action)));
    EXPECT_EQ(result.lines, c.lines);
}

TEST(CopyDecision, DecidesAndExplains) {
    const DecisionCase cases[] = {
        {"equal versions are copied again", kCopyVersion, "C:\\src\\file.dll",
         File(1234567, kOlder, Tag({5, 2, 17}, "Nivelmark 5.2.17 (12.03.2020)")),
         File(99, kNewer, Tag({5, 2, 17}, "Nivelmark 5.2.17")), CopyAction::Overwrite,
         {Plain("Source \"file.dll\" [1.234.567 Bytes] V5.2.17 :: Nivelmark 5.2.17 (12.03.2020)\n"),
          Plain("Destination V5.2.17\n")}},
        {"versions compare as numbers", kCopyVersion, "C:\\src\\file.dll", File(10, kNewer, Tag({5, 2, 9}, "x 5.2.9")),
         File(20, kOlder, Tag({5, 10, 0}, "x 5.10.0")), CopyAction::SkipUpToDate,
         {Plain("Source \"file.dll\" [10 Bytes] V5.2.9 :: x 5.2.9\n"), Plain("Destination V5.10.0\n"),
          Plain("Skip file.dll - is up to date\n")}},
        {"a newer version replaces an older one", kCopyVersion, "C:\\src\\file.dll",
         File(10, kOlder, Tag({5, 10, 0}, "x 5.10.0")), File(20, kNewer, Tag({5, 2, 9}, "x 5.2.9")),
         CopyAction::Overwrite,
         {Plain("Source \"file.dll\" [10 Bytes] V5.10.0 :: x 5.10.0\n"), Plain("Destination V5.2.9\n")}},
        {"a tag without text ends its line at once", kCopyVersion, "C:\\src\\file.dll",
         File(10, kOlder, Tag({1, 2, 3}, "")), kMissing, CopyAction::Copy,
         {Plain("Source \"file.dll\" [10 Bytes] V1.2.3\n")}},
        {"a destination without a tag is replaced", kCopyVersion, "C:\\src\\file.dll",
         File(10, kOlder, Tag({1, 0, 0}, "1.0")), File(20, kNewer), CopyAction::Overwrite,
         {Plain("Source \"file.dll\" [10 Bytes] V1.0.0 :: 1.0\n")}},
        {"the extension test is case-sensitive", kCopyVersion, "C:\\src\\picture.PNG", File(10, kOlder), kMissing,
         CopyAction::FailMissingVersionId, {Error("Missing Version-ID into \"C:\\src\\picture.PNG\"\n")}},
        {"pictures have no version", kCopyVersion, "C:\\src\\picture.png", File(10, kOlder), File(20, kNewer),
         CopyAction::Overwrite, {}},
        {"a missing source in version mode", kCopyVersion, "C:\\src\\file.dll", kMissing, kMissing,
         CopyAction::FailMissingSource, {Error("Missing Source-File \"C:\\src\\file.dll\"\n")}},
        {"no tag falls back to the times", kCopyVersion | kCopyTime, "C:\\src\\file.dll", File(10, kNewer),
         File(2048, kOlder), CopyAction::Overwrite,
         {Plain("Source \"file.dll\" [10 Bytes, 05, Mar 2024 14:03:10]\n"),
          Plain("Destination [2.048 Bytes, 05, Mar 2024 14:03:09]\n")}},
        {"equal times skip", kCopyTime, "C:\\src\\file.dll", File(10, kOlder), File(20, kOlder),
         CopyAction::SkipUpToDate,
         {Plain("Source \"file.dll\" [10 Bytes, 05, Mar 2024 14:03:09]\n"),
          Plain("Skip file.dll [20 Bytes, 05, Mar 2024 14:03:09] - is up to date\n")}},
        {"an older source skips", kCopyTime, "C:\\src\\file.dll", File(10, kOlder), File(20, kNewer),
         CopyAction::SkipUpToDate,
         {Plain("Source \"file.dll\" [10 Bytes, 05, Mar 2024 14:03:09]\n"),
          Plain("Skip file.dll [20 Bytes, 05, Mar 2024 14:03:10] - is up to date\n")}},
        {"time mode copies to a missing destination", kCopyTime, "C:\\src\\file.dll", File(10, kOlder), kMissing,
         CopyAction::Copy, {Plain("Source \"file.dll\" [10 Bytes, 05, Mar 2024 14:03:09]\n")}},
        {"never overwrite keeps an older destination", kCopyVersion | kCopyNeverOverwrite, "C:\\src\\file.dll",
         File(10, kNewer, Tag({6, 0, 0}, "6.0")), File(20, kOlder, Tag({5, 0, 0}, "5.0")), CopyAction::SkipExisting,
         {Plain("Source \"file.dll\" [10 Bytes] V6.0.0 :: 6.0\n"), Plain("Destination V5.0.0\n"),
          Plain("File file.dll [20 Bytes, 05, Mar 2024 14:03:09] is already exists - skip overwrite\n")}},
        {"never overwrite copies to a missing destination", kCopyNeverOverwrite, "C:\\src\\file.dll", File(10, kOlder),
         kMissing, CopyAction::Copy, {}},
        {"update only skips a missing destination silently", kCopyUpdateOnly, "C:\\src\\file.dll", File(10, kOlder),
         kMissing, CopyAction::SkipUpdateOnly, {}},
        {"update only replaces an existing destination", kCopyUpdateOnly, "C:\\src\\file.dll", File(10, kOlder),
         File(20, kNewer), CopyAction::Overwrite, {}},
        {"no comparison copies unconditionally", kCopyTree | kCopyRecord, "C:\\src\\file.dll", File(10, kOlder),
         File(20, kNewer), CopyAction::Overwrite, {}},
    };
    for (const DecisionCase& c : cases) ExpectDecision(c);
}

TEST(CopyDecision, VersionlessExtensions) {
    const std::pair<const char*, bool> cases[] = {
        {"a.jpg", true},   {"a.tif", true},     {"a.gif", true},        {"a.png", true},
        {"a.tga", true},   {"a.avi", true},     {"a.asf", true},        {"a.wmv", true},
        {"a.wav", true},   {"a.chm", true},     {"C:\\x.y\\a.b.chm", true},
        {"a.PNG", false},  {"a.jpeg", false},   {"a.dll", false},       {"a", false},
        {"C:\\p.png\\a", false},  // the last "." decides, even in a directory name
        {"a.png.exe", false},     {"png", false},
    };
    for (const auto& [path, versionless] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(HasVersionlessExtension(path), versionless);
        EXPECT_EQ(UsesVersionTags(kCopyVersion, path), !versionless);
        EXPECT_FALSE(UsesVersionTags(kCopyTime, path));
    }
}

TEST(CopyDecision, FileTimesPrintWithMonthNames) {
    const std::pair<LocalFileTime, const char*> cases[] = {
        {{2024, 3, 5, 14, 3, 9}, "05, Mar 2024 14:03:09"},
        {{1999, 12, 31, 23, 59, 59}, "31, Dec 1999 23:59:59"},
        {{2001, 1, 10, 0, 0, 0}, "10, Jan 2001 00:00:00"},
        {{}, "00, ??? 0 00:00:00"},
    };
    for (const auto& [time, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FormatLocalFileTime(time), text);
    }
}

}  // namespace
}  // namespace jobs
