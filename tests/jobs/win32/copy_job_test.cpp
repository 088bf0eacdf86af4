#include "jobs/copy_job.h"

#include <gtest/gtest.h>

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
using testing::kOneHour;
using testing::kSomeTime;
using testing::OkRequestBlock;
using testing::ReplaceAll;
using testing::Tagged;
using testing::TimeText;

constexpr char kInUseRequestText[] =
    "File already in use.\n"
    "Please close all open programs affected by\n"
    "this installation before continuing.";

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
    // Between the header and the footer; <src>, <dst>, <dir>, <S>, <D>,
    // <ST> and <DT> stand for the paths, sizes and times of the case.
    std::string lines;
    // The last error that a failure leaves for the requester.
    std::int32_t errorCode = support::kErrNone;
};

class CopyJobSingle : public CopyJobTest {
protected:
    void Check(const SingleCase& c, int index) {
        SCOPED_TRACE(c.name);
        const std::string folder = "case" + std::to_string(index);
        const std::string sourceRelative = folder + "\\src\\" + c.sourceName;
        const std::string destinationRelative = folder + "\\dst\\" + c.destinationName;
        if (c.source) MakeFile(sourceRelative, *c.source, c.sourceTime);
        if (c.destination) MakeFile(destinationRelative, *c.destination, c.destinationTime);
        const std::string source = Path(sourceRelative);
        const std::string destination = Path(destinationRelative);

        support::win32::FileHandle held;
        if (c.hold == Hold::ReadOnly) {
            ASSERT_TRUE(support::files::SetAttributes(destination, support::files::kAttributeReadOnly));
        } else if (c.hold == Hold::OpenWithoutSharing) {
            held = support::win32::FileHandle(CreateFileW(support::win32::Wide(destination).c_str(), GENERIC_READ, 0,
                                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(held);
        }
        requester_.asked.clear();
        T_CopyJob job("Copy it", source, destination, c.flags, "", 1);
        const RunResult run = Run(job);
        held.Close();

        std::string lines = c.lines;
        ReplaceAll(lines, "<src>", source);
        ReplaceAll(lines, "<dst>", destination);
        ReplaceAll(lines, "<dir>", std::string(support::path::PathPart(destination)));
        ReplaceAll(lines, "<S>", support::GroupDigits(std::to_string(c.source.value_or("").size())));
        ReplaceAll(lines, "<D>", support::GroupDigits(std::to_string(c.destination.value_or("").size())));
        ReplaceAll(lines, "<ST>", TimeText(c.sourceTime));
        ReplaceAll(lines, "<DT>", TimeText(c.destinationTime));
        const std::string expected = Header(source, destination, "", c.flagsText) + lines + Footer(c.result);

        EXPECT_EQ(run.result, c.result);
        if (c.result) {
            EXPECT_EQ(run.protocol, expected);
            EXPECT_TRUE(requester_.asked.empty());
        } else {
            // A failure is followed by the report of the job's one error.
            EXPECT_EQ(run.protocol.substr(0, expected.size()), expected);
            ASSERT_FALSE(requester_.asked.empty());
            EXPECT_EQ(requester_.asked.back().body.rfind("Routine finished with 1 errors.\n", 0), 0u)
                << requester_.asked.back().body;
            EXPECT_EQ(support::LastErrorCode(), c.errorCode) << support::LastErrorText();
        }
        if (c.copied) {
            EXPECT_EQ(Content(destinationRelative), c.source.value_or("<missing>"));
            // The copy keeps the source's time, so that time mode skips it next time.
            EXPECT_EQ(WriteTime(destinationRelative), c.sourceTime);
        } else {
            EXPECT_EQ(Content(destinationRelative), c.destination.value_or("<missing>"));
        }
        support::files::SetAttributes(destination, 0);
    }
};

TEST_F(CopyJobSingle, DecidesCopiesAndRetries) {
    const std::string v5_2_17 = Tagged("x.dll 5.2.17 (01.01.2024)");
    const std::string v5_2_9 = Tagged("x.dll 5.2.9");
    const std::string v5_10_0 = Tagged("x.dll 5.10.0");
    const std::string untagged = "no tag in here";
    // Larger than the copy's buffer, so that the copy reads it again after its tag.
    std::string big = Tagged("big.dll 1.0");
    for (int i = 0; big.size() < 3 * 1024 * 1024 + 17; ++i) big += static_cast<char>(i * 7);
    const SingleCase cases[] = {
        {"equal versions are copied again", kCopyVersion, "0x2", "x.dll", v5_2_17, kSomeTime, "x.dll",
         Tagged("x.dll 5.2.17"), kSomeTime, Hold::None, true, true,
         "Source \"x.dll\" [<S> Bytes] V5.2.17 :: x.dll 5.2.17 (01.01.2024)\nDestination V5.2.17\nOverwrite x.dll\n"},
        {"versions compare as numbers", kCopyVersion, "0x2", "x.dll", v5_2_9, kSomeTime + kOneHour, "x.dll", v5_10_0,
         kSomeTime, Hold::None, true, false,
         "Source \"x.dll\" [<S> Bytes] V5.2.9 :: x.dll 5.2.9\nDestination V5.10.0\nSkip x.dll - is up to date\n"},
        {"the extension test is case-sensitive", kCopyVersion, "0x2", "picture.PNG", untagged, kSomeTime,
         "picture.PNG", std::nullopt, 0, Hold::None, false, false,
         "error<>: Missing Version-ID into \"<src>\"\n" +
             OkRequestBlock(ErrorRequestText("<dst>", "unknown error", 201, "")),
         support::kErrUnknown},
        {"pictures are not version-tested", kCopyVersion, "0x2", "picture.png", untagged, kSomeTime, "picture.png",
         "old picture", kSomeTime + kOneHour, Hold::None, true, true, "Overwrite picture.png\n"},
        {"a source without a tag falls back to time", kCopyVersion | kCopyTime, "0x12", "x.dll", untagged,
         kSomeTime + kOneHour, "x.dll", v5_2_17, kSomeTime, Hold::None, true, true,
         "Source \"x.dll\" [<S> Bytes, <ST>]\nDestination [<D> Bytes, <DT>]\nOverwrite x.dll\n"},
        {"equal times skip", kCopyTime, "0x10", "x.txt", "new text", kSomeTime, "x.txt", "old text", kSomeTime,
         Hold::None, true, false, "Source \"x.txt\" [<S> Bytes, <ST>]\nSkip x.txt [<D> Bytes, <DT>] - is up to date\n"},
        {"never overwrite keeps an older destination", kCopyVersion | kCopyNeverOverwrite, "0xa", "x.dll",
         Tagged("x.dll 6.0"), kSomeTime + kOneHour, "x.dll", Tagged("x.dll 5.0"), kSomeTime, Hold::None, true, false,
         "Source \"x.dll\" [<S> Bytes] V6.0.0 :: x.dll 6.0\nDestination V5.0.0\n"
         "File x.dll [<D> Bytes, <DT>] is already exists - skip overwrite\n"},
        {"a file larger than the buffer is copied whole", kCopyVersion, "0x2", "big.dll", big, kSomeTime, "big.dll",
         std::nullopt, 0, Hold::None, true, true,
         "Source \"big.dll\" [<S> Bytes] V1.0.0 :: big.dll 1.0\nCopy big.dll\n\nMkDir \"<dir>\"\n"},
        {"a file larger than the buffer is copied whole without its tag", 0, "0x0", "big.dll", big, kSomeTime,
         "big.dll", "small", kSomeTime, Hold::None, true, true, "Overwrite big.dll\n"},
        {"update only skips a missing destination", kCopyUpdateOnly, "0x40", "x.dll", v5_2_17, kSomeTime, "x.dll",
         std::nullopt, 0, Hold::None, true, false, ""},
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
    for (const SingleCase& c : cases) Check(c, ++index);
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
        support::registry::DeleteKeyTree(support::registry::Root::Machine, kProductKey);
        run_state::SetVariableNumber(run_state::kVarDoModify, c.dryRun ? 0 : 1);
        const std::string directory = Path(c.directory);
        const std::string top(support::path::PathPart(directory));
        T_CopyJob job("", "", directory, c.flags, "", 1);
        const RunResult run = Run(job);
        std::string expected = c.protocol;
        std::string escaped = directory;
        ReplaceAll(escaped, "\\", "\\\\");
        ReplaceAll(expected, "<dir>", directory);
        ReplaceAll(expected, "<top>", top);
        ReplaceAll(expected, "<escaped>", escaped);
        if ((c.flags & kCopyTree) != 0 && !c.dryRun) expected = kDate + expected;
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.protocol, expected);
        EXPECT_EQ(support::files::IsDirectory(directory), c.made);
        EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), c.recordsBoth ? top + ";" + directory : "");
    }
}

TEST_F(CopyJobTest, DescribesWithTheDestination) {
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Program Files\\Nivelmark");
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
