/*
 * Drives DecideCopy through the shared case table and a few extra cases, checking both the chosen
 * action and the protocol lines that explain it. Each case describes source and destination
 * abstractly: whether it exists, its size, whether it is older or newer, and an optional version
 * tag. StateOf turns that into a CopyFileState with one of two fixed local times. ExpectDecision
 * puts the real path and the printed times into the placeholders of the expected lines before it
 * compares. Further tests check CopiesWhateverTheTag against the table, which file extensions
 * carry no version tags, and how local file times are printed.
 */
#include "jobs/copy_decision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "jobs/copy_decision_cases.h"

namespace jobs {

// Gives gtest a readable form for protocol lines (level name, then quoted text), so a failing
// vector comparison shows which line differs.
void PrintTo(const CopyProtocolLine& line, std::ostream* os) {
    *os << run_state::LogLevelName(line.level) << ' ' << ::testing::PrintToString(line.text);
}

namespace {

using testing::Age;
using testing::CaseFile;
using testing::CopyDecisionCase;
using testing::Plain;

// The decision sees local times; the protocol prints them so.
constexpr LocalFileTime kOlder{2024, 3, 5, 14, 3, 9};
// kNewer differs from kOlder only in the seconds, the smallest step that keeps the two ages
// distinct.
constexpr LocalFileTime kNewer{2024, 3, 5, 14, 3, 10};
// These texts must match what FormatLocalFileTime prints for kOlder and kNewer;
// FileTimesPrintWithMonthNames checks the first one.
constexpr char kOlderText[] = "05, Mar 2024 14:03:09";
constexpr char kNewerText[] = "05, Mar 2024 14:03:10";

// A missing file maps to a value-initialised state; an existing one carries the case's size and
// tag and the time chosen by its age.
CopyFileState StateOf(const CaseFile& file) {
    if (!file.exists) return {};
    return CopyFileState{true, file.size, file.age == Age::Older ? kOlder : kNewer, file.tag};
}

const char* TimeTextOf(const CaseFile& file) { return file.age == Age::Older ? kOlderText : kNewerText; }

// Builds the input from a table case, then expands <src>, <ST> and <DT> in each expected line into
// the source path and the two printed times, so the table itself stays free of paths and time
// formats.
void ExpectDecision(const CopyDecisionCase& c) {
    SCOPED_TRACE(c.name);
    // The source is a fixed folder plus the case's file name, while the destination is named by
    // the bare file name.
    const std::string sourcePath = std::string("C:\\src\\") + c.fileName;
    CopyDecisionInput input;
    input.flags = c.flags;
    input.sourcePath = sourcePath;
    input.destinationName = c.fileName;
    input.source = StateOf(c.source);
    input.destination = StateOf(c.destination);
    std::vector<CopyProtocolLine> expected = c.lines;
    for (CopyProtocolLine& line : expected) {
        testing::ReplaceAll(line.text, "<src>", sourcePath);
        testing::ReplaceAll(line.text, "<ST>", TimeTextOf(c.source));
        testing::ReplaceAll(line.text, "<DT>", TimeTextOf(c.destination));
    }
    const CopyDecisionResult result = DecideCopy(input);
    // Actions are compared by name so that a failure prints words instead of enum values.
    EXPECT_EQ(CopyActionName(result.action), std::string(CopyActionName(c.action)));
    EXPECT_EQ(result.lines, expected);
}

TEST(CopyDecision, DecidesAndExplains) {
    for (const CopyDecisionCase& c : testing::CopyDecisionCases()) ExpectDecision(c);
}

// A tag without text cannot be written into a file, so this case is the
// decision's alone.
TEST(CopyDecision, TagWithoutTextEndsItsLineAtOnce) {
    // The tag's text is empty, so the expected source line ends right after V1.2.3 with nothing
    // following.
    ExpectDecision({"a tag without text", kCopyVersion, "file.dll",
                    testing::File(100, Age::Older, testing::Tag({1, 2, 3}, "")), testing::kNoFile, CopyAction::Copy,
                    {Plain("Source \"file.dll\" [100 Bytes] V1.2.3\n")}});
}

// The copy may decide after copying only where the decision cannot turn
// out otherwise: the case table must agree with every answer of yes.
TEST(CopyDecision, CopiesWhateverTheTag) {
    // Each row holds a trace name, flags, file name, destination, and whether CopiesWhateverTheTag
    // should answer yes for a newer 10-byte untagged source.
    const std::tuple<const char*, CopyFlags, const char*, CaseFile, bool> cases[] = {
        {"versions with times, new file", kCopyVersion | kCopyTime, "a.dll", testing::kNoFile, true},
        {"times alone, new file", kCopyTime, "a.dll", testing::kNoFile, true},
        {"plain, new file", 0, "a.dll", testing::kNoFile, true},
        {"versions alone: an untagged source fails", kCopyVersion, "a.dll", testing::kNoFile, false},
        {"versions alone, a picture", kCopyVersion, "a.png", testing::kNoFile, true},
        {"update only", kCopyVersion | kCopyTime | kCopyUpdateOnly, "a.dll", testing::kNoFile, false},
        {"an existing destination", kCopyTime, "a.dll", testing::File(1, Age::Older), false},
    };
    for (const auto& [name, flags, fileName, destination, expected] : cases) {
        SCOPED_TRACE(name);
        CopyDecisionInput input;
        input.flags = flags;
        input.sourcePath = fileName;
        input.destinationName = fileName;
        input.source = StateOf(testing::File(10, Age::Newer));
        input.destination = StateOf(destination);
        EXPECT_EQ(CopiesWhateverTheTag(input), expected);
    }
    // Cross-checks the table: for each case with an existing source where the predicate says yes,
    // the table's action must be Copy, and DecideCopy must still choose Copy both with no tag and
    // with a 1.0.0 tag.
    for (const CopyDecisionCase& c : testing::CopyDecisionCases()) {
        SCOPED_TRACE(c.name);
        CopyDecisionInput input;
        input.flags = c.flags;
        input.sourcePath = c.fileName;
        input.destinationName = c.fileName;
        input.source = StateOf(c.source);
        input.destination = StateOf(c.destination);
        // Only yes answers are cross-checked, and only for sources that exist.
        if (!c.source.exists || !CopiesWhateverTheTag(input)) continue;
        EXPECT_EQ(CopyActionName(c.action), std::string(CopyActionName(CopyAction::Copy)));
        for (const auto& tag :
             {std::optional<support::VersionTag>{}, std::optional(testing::Tag({1, 0, 0}, "t 1.0"))}) {
            input.source.tag = tag;
            EXPECT_EQ(DecideCopy(input).action, CopyAction::Copy);
        }
    }
}

// Only the listed lower-case extensions count, so "a.PNG" and "a.jpeg" do not, and the text after
// the last dot of the whole path decides. UsesVersionTags is true only with kCopyVersion on a file
// whose extension is not in the list; kCopyTime alone never uses tags.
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
