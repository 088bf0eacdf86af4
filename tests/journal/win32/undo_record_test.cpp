#include "journal/undo_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "journal/journal.h"
#include "journal/journal_test_texts.h"
#include "journal/undo_record_text.h"
#include "journal/win32/uninstall_scratch.h"
#include "support/error_codes.h"
#include "support/win32/files.h"

namespace journal {
namespace {

namespace files = support::files;
using testing::Describe;
using testing::Escaped;
using testing::TaggedBytes;

class UndoRecordTest : public testing::UninstallScratchTest {
protected:
    void SetUp() override {
        UninstallScratchTest::SetUp();
        // Every test starts with an installed file tagged 1.0.0 in the scratch program folder.
        installed_ = Path("prog\\tool.dll");
        MakeFile(installed_, TaggedBytes("1.0.0"));
    }

    // A new version of the file as a package brings it.
    std::string Package(const std::string& version) {
        const std::string path = Path("package-" + version + "\\tool.dll");
        MakeFile(path, TaggedBytes(version));
        return path;
    }

    // What the copy job does after asking for a record: replace the file.
    bool Update(const std::string& version) {
        const std::string source = Package(version);
        // The record must be made before the copy: afterwards the installed file would carry the
        // new tag, and the old bytes would be gone.
        const bool recorded = MakeUndoRecord(source, installed_);
        EXPECT_TRUE(files::Copy(source, installed_, files::CopyMode::Overwrite));
        return recorded;
    }

    std::string RecordDirectory(const std::string& installed) const {
        // This builds the folder name the same way the undo code does, so each test looks exactly
        // where the record should be.
        return Path("prog\\uii\\" + UndoRecordName(installed));
    }

    std::string installed_;
};

TEST_F(UndoRecordTest, FirstUpdateSavesTheOldFile) {
    EXPECT_TRUE(Update("1.1.0"));
    const std::string directory = RecordDirectory(installed_);
    EXPECT_EQ(ReadFile(directory + "\\file"), TaggedBytes("1.0.0"));
    // The path is written inside double quotes so that blanks in it survive the arguments-file
    // reader.
    EXPECT_EQ(ReadFile(directory + "\\ops.txt"), "OVER=1 OREV=0 OREL=0\nNVER=1 NREV=1 NREL=0\nFILE=\"" + installed_ + "\"\n");
    EXPECT_EQ(Describe(ReadUndoRecord(installed_)), "1.0.0 -> 1.1.0 [" + installed_ + "]");
    EXPECT_EQ(Protocol(), "New UndoRecord: \"" + Escaped(installed_) + "\"\n Old: 1,0,0\n New: 1,1,0\n");
}

TEST_F(UndoRecordTest, SecondUpdateMovesTheNewVersionOnly) {
    ASSERT_TRUE(Update("1.1.0"));
    const std::string before = Protocol();
    // The record's new version moves to 1.2.0 while its old version stays 1.0.0. The saved file is
    // still the original, not the 1.1.0 copy.
    EXPECT_TRUE(Update("1.2.0"));
    EXPECT_EQ(Describe(ReadUndoRecord(installed_)), "1.0.0 -> 1.2.0 [" + installed_ + "]");
    EXPECT_EQ(ReadFile(RecordDirectory(installed_) + "\\file"), TaggedBytes("1.0.0"));
    EXPECT_EQ(Protocol().substr(before.size()),
              "Update UndoRecord: \"" + Escaped(installed_) + "\"\n from: 1,1,0\n to  : 1,2,0\n");
}

TEST_F(UndoRecordTest, FileChangedBySomeoneElseIsIgnored) {
    ASSERT_TRUE(Update("1.1.0"));
    // The installed file now carries 1.1.5, which no longer matches the record's last version
    // 1.1.0. The next update leaves the record alone, yet it still reports success.
    MakeFile(installed_, TaggedBytes("1.1.5"));
    const std::string before = Protocol();
    const std::string opsBefore = ReadFile(RecordDirectory(installed_) + "\\ops.txt");
    EXPECT_TRUE(Update("1.2.0"));
    EXPECT_EQ(ReadFile(RecordDirectory(installed_) + "\\ops.txt"), opsBefore);
    EXPECT_EQ(ReadFile(RecordDirectory(installed_) + "\\file"), TaggedBytes("1.0.0"));
    EXPECT_EQ(Protocol().substr(before.size()),
              "Ignore UndoRecord: \"" + Escaped(installed_) + "\"\n file: 1,1,5\n last: 1,1,0\n");
}

struct NoRecordCase {
    const char* name;
    std::optional<std::string> newBytes;        // none: no new file given
    std::optional<std::string> installedBytes;  // none: nothing installed
};

TEST_F(UndoRecordTest, NoRecordWithoutBothVersionTags) {
    const NoRecordCase cases[] = {
        {"no new file", std::nullopt, TaggedBytes("1.0.0")},
        {"nothing installed", TaggedBytes("1.1.0"), std::nullopt},
        {"installed file without tag", TaggedBytes("1.1.0"), std::string("MZ plain")},
        {"new file without tag", std::string("MZ plain"), TaggedBytes("1.0.0")},
    };
    for (const NoRecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string installed = Path(std::string("prog\\") + c.name + ".dll");
        const std::string source = Path(std::string("package\\") + c.name + ".dll");
        if (c.installedBytes) MakeFile(installed, *c.installedBytes);
        if (c.newBytes) MakeFile(source, *c.newBytes);
        // An empty source path is passed when the case has no new file. Each case must return
        // false, make no folder and write no protocol line.
        EXPECT_FALSE(MakeUndoRecord(c.newBytes ? source : "", installed));
        EXPECT_FALSE(Exists(RecordDirectory(installed)));
    }
    EXPECT_EQ(Protocol(), "");
}

TEST_F(UndoRecordTest, SlashesInThePathBecomeDashesToo) {
    // The path mixes backslashes and forward slashes below the program folder, and the record must
    // still land in a single folder.
    const std::string mixed = Path("prog") + "/sub/mixed.dll";
    MakeFile(mixed, TaggedBytes("2.0.0"));
    EXPECT_TRUE(MakeUndoRecord(Package("2.1.0"), mixed));
    // The name itself is pinned by the table of the record's text tests; here,
    // that the record lands in one folder of that name.
    EXPECT_EQ(ReadFile(RecordDirectory(mixed) + "\\file"), TaggedBytes("2.0.0"));
}

TEST_F(UndoRecordTest, WrittenRecordReadsBack) {
    const UndoRecord record{{4, 0, 12}, {5, 2, 1}, Path("prog\\x.dll")};
    ASSERT_TRUE(WriteUndoRecord(record));
    EXPECT_EQ(Describe(ReadUndoRecord(record.file)), Describe(record));
    // A path with no record reads back as no record, not as an empty one.
    EXPECT_EQ(Describe(ReadUndoRecord(Path("prog\\unknown.dll"))), "none");
}

TEST_F(UndoRecordTest, RecordThatCannotBeWrittenIsLogged) {
    // A file where the undo root should be keeps every record out.
    MakeFile(Path("prog\\uii"), "not a directory");
    const std::string directory = RecordDirectory(Path("prog\\x.dll"));
    EXPECT_FALSE(WriteUndoRecord({{1, 0, 0}, {1, 1, 0}, Path("prog\\x.dll")}));
    EXPECT_FALSE(Update("1.1.0"));
    EXPECT_EQ(Protocol(), "error<>: Cannot create dir \"" + directory + "\"\nerror<>: MkDir \"" +
                              Escaped(RecordDirectory(installed_)) + "\": " + support::ErrorText(support::kErrInUse));
}

TEST_F(UndoRecordTest, RestoreBringsBackEverySavedFile) {
    const std::string other = Path("prog\\plugins\\other.dll");
    MakeFile(other, TaggedBytes("3.0.0"));
    files::FileTime oldTime = 126255051060000000ull;  // 2001-02-03 04:05:06 UTC
    // The old write time is set before the first update so the saved copy carries it. The restore
    // must then put that time back on the file.
    ASSERT_TRUE(files::SetLastWriteTime(installed_, oldTime));
    ASSERT_TRUE(Update("1.1.0"));
    ASSERT_TRUE(Update("1.2.0"));
    const std::string otherSource = Path("package\\other.dll");
    MakeFile(otherSource, TaggedBytes("3.1.0"));
    ASSERT_TRUE(MakeUndoRecord(otherSource, other));
    ASSERT_TRUE(files::Copy(otherSource, other, files::CopyMode::Overwrite));
    // A record that does not parse is passed over.
    MakeFile(Path("prog\\uii\\broken\\ops.txt"), "NVER\n");
    MakeFile(Path("prog\\uii\\stray.txt"), "not a record");

    const std::string before = Protocol();
    EXPECT_TRUE(RestoreUndoRecords());
    // The file comes back as 1.0.0, not 1.1.0, because the second update kept the first saved
    // file.
    EXPECT_EQ(ReadFile(installed_), TaggedBytes("1.0.0"));
    EXPECT_EQ(ReadFile(other), TaggedBytes("3.0.0"));
    files::FileTime restoredTime = 0;
    ASSERT_TRUE(files::GetLastWriteTime(installed_, restoredTime));
    EXPECT_EQ(restoredTime, oldTime);
    const std::string restored = Protocol().substr(before.size());
    const std::string first = "Restore file \"" + installed_ + "\"\n";
    const std::string second = "Restore file \"" + other + "\"\n";
    // The listing's order is the file system's.
    EXPECT_TRUE(restored == first + second || restored == second + first) << restored;
    // The records stay until the program directory goes.
    EXPECT_TRUE(Exists(RecordDirectory(installed_) + "\\file"));
}

// Anyone who can write below the program folder can plant a record: the
// restore takes only records of files that the installation's journal
// lists, from the folder made from the file's path.
TEST_F(UndoRecordTest, PlantedRecordsRestoreNothing) {
    ASSERT_TRUE(Update("1.1.0"));
    EXPECT_EQ(ReadJournal(kKindUndoFile), installed_);
    const std::string victim = Path("system\\win.ini");
    MakeFile(victim, "the machine's own");
    // This folder is correctly named for the victim's path, but the journal does not list the
    // victim, so it is skipped as "not recorded".
    const std::string planted = Path("prog\\uii\\" + UndoRecordName(victim));
    MakeFile(planted + "\\file", "planted");
    MakeFile(planted + "\\ops.txt", "OVER=1 OREV=0 OREL=0\nNVER=1 NREV=0 NREL=0\nFILE=\"" + victim + "\"\n");
    // A recorded file, named by a record in a folder of another name.
    const std::string renamed = Path("prog\\uii\\elsewhere");
    MakeFile(renamed + "\\file", "planted");
    // This is a copy of the genuine ops.txt in a folder of another name. It names a recorded file,
    // but the folder does not match, so it is skipped as "name mismatch".
    MakeFile(renamed + "\\ops.txt", ReadFile(RecordDirectory(installed_) + "\\ops.txt"));
    // Whatever the listing's order, a planted copy restored would show in the file.
    const std::string before = Protocol();
    EXPECT_TRUE(RestoreUndoRecords());
    EXPECT_EQ(ReadFile(victim), "the machine's own");
    // Only the genuine record was restored. Had the "elsewhere" copy been restored, before or
    // after it, the file would read "planted" or the check would differ.
    EXPECT_EQ(ReadFile(installed_), TaggedBytes("1.0.0"));
    const std::string restored = Protocol().substr(before.size());
    for (const std::string& line :
         {"warn<>: Skip UndoRecord \"" + planted + "\" -> \"" + victim + "\": not recorded\n",
          "warn<>: Skip UndoRecord \"" + renamed + "\" -> \"" + installed_ + "\": name mismatch\n",
          "Restore file \"" + installed_ + "\"\n"}) {
        EXPECT_NE(restored.find(line), std::string::npos) << line << "\nin\n" << restored;
    }
}

TEST_F(UndoRecordTest, DryRestoreOnlyNamesTheFiles) {
    ASSERT_TRUE(Update("1.1.0"));
    // In a dry run the file keeps its updated 1.1.0 bytes, and the protocol shows a "Skip Restore"
    // line instead.
    SetDryRun(true);
    const std::string before = Protocol();
    EXPECT_TRUE(RestoreUndoRecords());
    EXPECT_EQ(ReadFile(installed_), TaggedBytes("1.1.0"));
    EXPECT_EQ(Protocol().substr(before.size()), "Skip Restore file \"" + installed_ + "\"\n");
}

TEST_F(UndoRecordTest, NothingToRestoreWithoutRecords) {
    // With no uii folder at all, the restore succeeds and writes nothing to the protocol.
    EXPECT_TRUE(RestoreUndoRecords());
    EXPECT_EQ(Protocol(), "");
}

}  // namespace
}  // namespace journal
