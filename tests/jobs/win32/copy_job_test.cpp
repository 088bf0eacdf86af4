/*
 * Runs T_CopyJob on real files through the CopyJobTest fixture. Each test builds source and
 * destination files and runs a job with given flags. It then compares the protocol text the run
 * added against a header, expected lines and a footer, and checks the destination's bytes and
 * write time, the requester's questions, the last error code and the journal. The cases are
 * tables: SingleCase for effects only the disk shows, the shared decision cases for every copy
 * decision, and MakeDirectoryCase for jobs with an empty source. Placeholders in expected text are
 * replaced with the case's paths and sizes before comparing.
 */
#include "jobs/copy_job.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "jobs/copy_flags.h"
#include "jobs/win32/copy_job_fixture.h"
#include "journal/journal.h"
#include "support/error_codes.h"
#include "support/format.h"
#include "support/path_text.h"
#include "support/win32/handles.h"
#include "support/win32/registry.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace jobs {
namespace {

using testing::CopyJobTest;
using testing::FileTime;
using testing::ErrorRequestText;
using testing::kDate;
using testing::kOneSecond;
using testing::kSomeTime;
using testing::OkRequestBlock;
using testing::ReplaceAll;
using testing::Tagged;
using testing::TimeText;

constexpr char kInUseRequestText[] =
    "File already in use.\n"
    "Please close all open programs affected by\n"
    "this installation before continuing.";

// How the destination is blocked during the run: a read-only attribute, or a handle opened with
// share mode 0 so that the job cannot open the file.
enum class Hold { None, ReadOnly, OpenWithoutSharing };

struct SingleCase {
    const char* name;
    CopyFlags flags;
    const char* flagsText;
    const char* sourceName;
    std::optional<std::string> source;  // none: missing
    FileTime sourceTime;
    const char* destinationName;  // below the case's "dst" folder
    std::optional<std::string> destination;
    FileTime destinationTime;
    Hold hold;
    bool result;
    bool copied;
    // Between the header and the footer; <src>, <dst>, <dir>, <S> and <D>
    // stand for the paths and sizes of the case.
    std::string lines;
    // The last error that a failure leaves for the requester.
    std::int32_t errorCode = support::kErrNone;
};

class CopyJobSingle : public CopyJobTest {
protected:
    // Each case works in its own "case<index>" folder so that no case sees another's files; source
    // or destination is only written when the case's optional holds bytes, which is how a missing
    // file is expressed.
    void Check(const SingleCase& c, int index) {
        SCOPED_TRACE(c.name);
        const std::string folder = "case" + std::to_string(index);
        const std::string sourceRelative = folder + "\\src\\" + c.sourceName;
        const std::string destinationRelative = folder + "\\dst\\" + c.destinationName;
        if (c.source) MakeFile(sourceRelative, *c.source, c.sourceTime);
        if (c.destination) MakeFile(destinationRelative, *c.destination, c.destinationTime);
        const std::string source = Path(sourceRelative);
        const std::string destination = Path(destinationRelative);

        // The handle stays open across Run and is closed right after it, before the destination's
        // contents are read back.
        support::win32::FileHandle held;
        if (c.hold == Hold::ReadOnly) {
            ASSERT_TRUE(support::files::SetAttributes(destination, support::files::kAttributeReadOnly));
        } else if (c.hold == Hold::OpenWithoutSharing) {
            held = support::win32::FileHandle(CreateFileW(support::win32::Wide(destination).c_str(), GENERIC_READ, 0,
                                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(held);
        }
        // Cleared so that only this run's questions are checked below.
        requester_.asked.clear();
        T_CopyJob job("Copy it", source, destination, c.flags, "", 1);
        const RunResult run = Run(job);
        held.Close();

        std::string lines = c.lines;
        ReplaceAll(lines, "<src>", source);
        ReplaceAll(lines, "<dst>", destination);
        // <dir> is the destination's folder part, the path the job's MkDir line names.
        ReplaceAll(lines, "<dir>", std::string(support::path::PathPart(destination)));
        // Sizes are shown with grouped digits; a missing file counts as size 0 through
        // value_or("").
        ReplaceAll(lines, "<S>", support::GroupDigits(std::to_string(c.source.value_or("").size())));
        ReplaceAll(lines, "<D>", support::GroupDigits(std::to_string(c.destination.value_or("").size())));
        const std::string expected = Header(source, destination, "", c.flagsText) + lines + Footer(c.result);

        EXPECT_EQ(run.result, c.result);
        // On success the whole protocol must match and no question may be asked; on failure only
        // the prefix is compared, because the final error report follows the footer.
        if (c.result) {
            EXPECT_EQ(run.protocol, expected);
            EXPECT_TRUE(requester_.asked.empty());
        } else {
            // A failure is followed by the report of the job's one error.
            EXPECT_EQ(run.protocol.substr(0, expected.size()), expected);
            ASSERT_FALSE(requester_.asked.empty());
            // rfind with position 0 tests that the last request's body begins with the one-error
            // summary.
            EXPECT_EQ(requester_.asked.back().body.rfind("Routine finished with 1 errors.\n", 0), 0u)
                << requester_.asked.back().body;
            EXPECT_EQ(support::LastErrorCode(), c.errorCode) << support::LastErrorText();
        }
        // A copied destination must hold the source's bytes, or "<missing>" for a case without a
        // source; otherwise it must still hold its own bytes.
        if (c.copied) {
            EXPECT_EQ(Content(destinationRelative), c.source.value_or("<missing>"));
            // The copy keeps the source's time, so that time mode skips it next time.
            EXPECT_EQ(WriteTime(destinationRelative), c.sourceTime);
        } else {
            EXPECT_EQ(Content(destinationRelative), c.destination.value_or("<missing>"));
        }
        // Clears the read-only attribute again so that the file is not left write-protected.
        support::files::SetAttributes(destination, 0);
    }
};

// What only the job on disk adds to the decision: files larger than its
// buffer, folders it makes, and destinations it cannot simply replace.
TEST_F(CopyJobSingle, CopiesAndRetries) {
    const std::string v5_2_17 = Tagged("x.dll 5.2.17 (01.01.2024)");
    const std::string v5_2_9 = Tagged("x.dll 5.2.9");
    // Larger than the copy's buffer, so that the copy reads it again after its tag.
    std::string big = Tagged("big.dll 1.0");
    // Filler is appended until the file is 17 bytes past 3 MiB, so the last buffer read is a
    // partial one.
    for (int i = 0; big.size() < 3 * 1024 * 1024 + 17; ++i) big += static_cast<char>(i * 7);
    // Fields in order: name, flags, flags text, source name and bytes, source time, destination
    // name and bytes, destination time, hold, result, copied, expected lines, error code.
    const SingleCase cases[] = {
        {"a file larger than the buffer is copied whole", kCopyVersion, "0x2", "big.dll", big, kSomeTime, "big.dll",
         std::nullopt, 0, Hold::None, true, true,
         "Source \"big.dll\" [<S> Bytes] V1.0.0 :: big.dll 1.0\nCopy big.dll\n\nMkDir \"<dir>\"\n"},
        {"a file larger than the buffer is copied whole without its tag", 0, "0x0", "big.dll", big, kSomeTime,
         "big.dll", "small", kSomeTime, Hold::None, true, true, "Overwrite big.dll\n"},
        {"a missing destination directory is made", 0, "0x0", "x.dll", v5_2_17, kSomeTime, "new\\deeper\\x.dll",
         std::nullopt, 0, Hold::None, true, true, "Copy x.dll\n\nMkDir \"<dir>\"\n"},
        {"a read-only destination is made writable", 0, "0x0", "x.dll", v5_2_17, kSomeTime, "x.dll", v5_2_9,
         kSomeTime, Hold::ReadOnly, true, true, "Overwrite x.dll\n\nMkDir \"<dir>\"\nis write protected\n"},
        {"a destination in use fails with code 203", 0, "0x0", "x.dll", v5_2_17, kSomeTime, "x.dll", v5_2_9,
         kSomeTime, Hold::OpenWithoutSharing, false, false,
         "Overwrite x.dll\n\nMkDir \"<dir>\"\nerror<>: Win32Err=32\n" +
             OkRequestBlock(ErrorRequestText("<dst>", kInUseRequestText, 203, "")),
         support::kErrInUse},
        {"a missing source folder fails with code 2", 0, "0x0", "x.dll", std::nullopt, 0, "x.dll", std::nullopt, 0,
         Hold::None, false, false,
         "Copy x.dll\n\nMkDir \"<dir>\"\nerror<>: Win32Err=3\n" +
             OkRequestBlock(ErrorRequestText("<dst>", "No such file or directory", 2, "")),
         support::kErrNotFound},
    };
    int index = 0;
    // Pre-increment numbers the folders from 1.
    for (const SingleCase& c : cases) Check(c, ++index);
}

// What the job does after the decision, as the user sees it in the protocol
// and on the requester.
struct JobOutcome {
    // The defaults describe a skip: success, nothing copied, no announcement line and no error.
    bool result = true;
    bool copied = false;
    std::string announcement;  // the line that announces a copy
    std::int32_t errorCode = support::kErrNone;
    const char* errorText = "";  // on the requester
};

// Maps each decision to what the job must show: both copy actions announce the file by name, the
// three skips return the defaults, and the two failures give the error code and the text the
// requester shows.
JobOutcome OutcomeOf(CopyAction action, const std::string& name) {
    switch (action) {
        case CopyAction::Copy: return {true, true, "Copy " + name + "\n"};
        case CopyAction::Overwrite: return {true, true, "Overwrite " + name + "\n"};
        case CopyAction::SkipUpToDate:
        case CopyAction::SkipExisting:
        case CopyAction::SkipUpdateOnly: return {};
        case CopyAction::FailMissingVersionId: return {false, false, "", support::kErrUnknown, "unknown error"};
        case CopyAction::FailMissingSource:
            return {false, false, "", support::kErrNotFound, "No such file or directory"};
    }
    // Reached only for a value outside the listed actions.
    return {};
}

// Older files get kSomeTime and newer ones one whole second more, a gap every file system keeps.
FileTime TimeOf(testing::Age age) { return age == testing::Age::Older ? kSomeTime : kSomeTime + kOneSecond; }

// A file of the case's size: its tag, if any, then filler.
std::string BytesOf(const testing::CaseFile& file) {
    // Untagged files start with plain text; the check flags a case whose size is smaller than its
    // tag, since resize would then cut the tag.
    std::string bytes = file.tag ? Tagged(file.tag->text) : std::string("no tag in here");
    EXPECT_LE(bytes.size(), file.size) << "a case's file too small for its tag";
    bytes.resize(file.size, '.');
    return bytes;
}

std::string FlagsText(CopyFlags flags) {
    char text[16];
    // Prints the flags as lowercase hex with a 0x prefix, as the header's Flg line shows them;
    // kCopyTime alone gives "0x10".
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(flags));
    return text;
}

// The decision's own cases, each on files made on disk: the job writes the
// decision's lines, announces a copy, asks about a failure, and leaves the
// destination as the decision says.
TEST_F(CopyJobTest, CarriesOutEveryDecision) {
    int index = 0;
    for (const testing::CopyDecisionCase& c : testing::CopyDecisionCases()) {
        SCOPED_TRACE(c.name);
        const std::string folder = "decision" + std::to_string(++index);
        const std::string sourceRelative = folder + "\\src\\" + c.fileName;
        const std::string destinationRelative = folder + "\\dst\\" + c.fileName;
        const std::string sourceBytes = c.source.exists ? BytesOf(c.source) : "<missing>";
        const std::string destinationBytes = c.destination.exists ? BytesOf(c.destination) : "<missing>";
        if (c.source.exists) MakeFile(sourceRelative, sourceBytes, TimeOf(c.source.age));
        if (c.destination.exists) MakeFile(destinationRelative, destinationBytes, TimeOf(c.destination.age));
        // The dst folder is made in every case, also when the destination file itself is missing.
        ASSERT_TRUE(support::files::MakeDirectoryWithParents(Path(folder + "\\dst")));
        const std::string source = Path(sourceRelative);
        const std::string destination = Path(destinationRelative);

        requester_.asked.clear();
        T_CopyJob job("Copy it", source, destination, c.flags, "", 1);
        const RunResult run = Run(job);

        const JobOutcome outcome = OutcomeOf(c.action, c.fileName);
        std::string lines;
        for (const CopyProtocolLine& line : c.lines) {
            // Error-level lines carry the "error<>: " prefix the protocol writes; other lines are
            // taken as they are.
            lines += (line.level == run_state::LogLevel::Error ? "error<>: " : "") + line.text;
        }
        ReplaceAll(lines, "<src>", source);
        // <ST> and <DT> become the local-time text of the source's and destination's times.
        ReplaceAll(lines, "<ST>", TimeText(TimeOf(c.source.age)));
        ReplaceAll(lines, "<DT>", TimeText(TimeOf(c.destination.age)));
        const std::string expected = Header(source, destination, "", FlagsText(c.flags)) + lines +
                                     outcome.announcement;
        EXPECT_EQ(run.result, outcome.result);
        if (outcome.result) {
            EXPECT_EQ(run.protocol, expected + Footer(true));
            EXPECT_TRUE(requester_.asked.empty());
        } else {
            const std::string asked =
                OkRequestBlock(ErrorRequestText(destination, outcome.errorText, outcome.errorCode, ""));
            // A failure must be followed directly by one OK requester naming the destination, its
            // error text and code; whatever the run writes after that is not compared.
            EXPECT_EQ(run.protocol.substr(0, expected.size() + asked.size()), expected + asked);
            EXPECT_EQ(support::LastErrorCode(), outcome.errorCode) << support::LastErrorText();
        }
        // "<missing>" matches what Content returns for an absent file, so a missing destination
        // that is not copied must stay missing.
        EXPECT_EQ(Content(destinationRelative), outcome.copied ? sourceBytes : destinationBytes);
        if (outcome.copied) {
            EXPECT_EQ(WriteTime(destinationRelative), TimeOf(c.source.age));
        }
    }
}

// A file's time in the protocol for a winter and a summer date. In a zone
// with daylight saving time the two are shifted alike (tests/CMakeLists.txt
// runs this once more under such a zone).
TEST_F(CopyJobTest, FileTimesShowInLocalTime) {
    // Only when TZ names that zone does the test first check that the Windows API took it over,
    // with a bias of -60 minutes and a daylight date; under any other TZ it runs in the zone as it
    // is.
    if (const char* zoneName = std::getenv("TZ"); zoneName && std::string(zoneName) == "Europe/Berlin") {
        TIME_ZONE_INFORMATION zone{};
        ::GetTimeZoneInformation(&zone);
        ASSERT_EQ(zone.Bias, -60) << "Wine did not take the zone from TZ";
        ASSERT_NE(zone.DaylightDate.wMonth, 0) << "the zone has no daylight saving time";
    }
    const std::pair<const char*, FileTime> dates[] = {
        {"winter", 134139888000000000ull},  // 2026-01-27 12:00:00 UTC
        {"summer", 134298864000000000ull},  // 2026-07-30 12:00:00 UTC
    };
    for (const auto& [season, time] : dates) {
        SCOPED_TRACE(season);
        const std::string folder = std::string(season) + "\\";
        // Source and destination get the same time but different sizes; in time mode (flags text
        // "0x10") the destination is still skipped as up to date, and both sizes and times appear
        // in the expected lines.
        MakeFile(folder + "src\\x.txt", "new", time);
        MakeFile(folder + "dst\\x.txt", "old text", time);
        T_CopyJob job("", Path(folder + "src\\x.txt"), Path(folder + "dst\\x.txt"), kCopyTime, "", 1);
        const RunResult run = Run(job);
        EXPECT_EQ(run.protocol, Header(Path(folder + "src\\x.txt"), Path(folder + "dst\\x.txt"), "", "0x10") +
                                    "Source \"x.txt\" [3 Bytes, " + TimeText(time) + "]\nSkip x.txt [8 Bytes, " +
                                    TimeText(time) + "] - is up to date\n" + Footer(true));
    }
}

struct MakeDirectoryCase {
    const char* name;
    CopyFlags flags;
    bool dryRun;
    const char* directory;
    bool result;
    bool made;
    const char* protocol;  // <dir> stands for the directory, <top> for its parent
    bool recordsBoth;      // "copy-dir" holds <top> and <dir>
};

TEST_F(CopyJobTest, MakesDirectoriesWithoutSource) {
    // A plain file named "taken" blocks the directory "taken\sub" of the last case.
    MakeFile("taken", "a file where a directory should go");
    const MakeDirectoryCase cases[] = {
        {"a tree flag makes every level", kCopyTree, false, "made\\a", true, true, "\nMkDir \"<dir>\"\n", false},
        {"a recording job records every folder it made", kCopyTree | kCopyRecord, false, "rec\\a", true, true,
         "\nMkDir \"<dir>\"\n", true},
        {"a dry run makes nothing", kCopyTree, true, "dry\\a", true, false, "", false},
        {"a recording dry run names the folders", kCopyTree | kCopyRecord, true, "dryrec\\a", true, false,
         "DRY AddUninstall 'copy-dir' <- \"<top>\"\nDRY AddUninstall 'copy-dir' <- \"<dir>\"\n", false},
        {"without the tree flag nothing is made", 0, false, "not\\made", false, false, "", false},
        {"a file in the way fails", kCopyTree, false, "taken\\sub", false, false,
         "\nerror<>: MkDir \"<escaped>\": The process cannot access the file because it\nis being used by another "
         "process",
         false},
    };
    for (const MakeDirectoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the product's key under the machine root so that every case starts from the same
        // registry state.
        support::registry::DeleteKeyTree(support::registry::Root::Machine, kProductKey);
        // A DoModify value of 0 makes the run a dry run.
        run_state::SetVariableNumber(run_state::kVarDoModify, c.dryRun ? 0 : 1);
        const std::string directory = Path(c.directory);
        const std::string top(support::path::PathPart(directory));
        // An empty source turns the job into one that only makes the destination directory.
        T_CopyJob job("", "", directory, c.flags, "", 1);
        const RunResult run = Run(job);
        std::string expected = c.protocol;
        // The failing case's error line shows the path with every backslash doubled.
        std::string escaped = directory;
        ReplaceAll(escaped, "\\", "\\\\");
        ReplaceAll(expected, "<dir>", directory);
        ReplaceAll(expected, "<top>", top);
        ReplaceAll(expected, "<escaped>", escaped);
        // Only a tree job that really runs starts its protocol with the date; without the tree
        // flag or in a dry run no date line is expected.
        if ((c.flags & kCopyTree) != 0 && !c.dryRun) expected = kDate + expected;
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.protocol, expected);
        EXPECT_EQ(support::files::IsDirectory(directory), c.made);
        // Only a recording job that really ran journals the folders, parent first, joined by ";";
        // the recording dry run names them in the protocol but leaves the journal empty.
        EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), c.recordsBoth ? top + ";" + directory : "");
    }
}

TEST_F(CopyJobTest, DescribesWithTheDestination) {
    // The first job's destination must show this path in its description.
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Program Files\\Nivelmark");
    // A description is the job's name, then the destination on a tab-indented line; the second job
    // has an empty destination, so only its name appears, with the product's name in its text.
    const std::pair<T_CopyJob, const char*> cases[] = {
        {T_CopyJob("Copy Files", "src", "%k19\\data", kCopyTree, "", 5),
         "Copy Files\n\tC:\\Program Files\\Nivelmark\\data"},
        {T_CopyJob("@Copy %k1", "src", "", 0, "", 1), "@Copy NmTestCopy"},
    };
    for (const auto& [job, description] : cases) {
        SCOPED_TRACE(description);
        EXPECT_EQ(job.Describe(), description);
    }
}

}  // namespace
}  // namespace jobs
