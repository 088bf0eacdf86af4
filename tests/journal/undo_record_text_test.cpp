#include "journal/undo_record_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "journal/journal_test_texts.h"

namespace journal {
namespace {

using testing::Describe;

// Reads `bytes` as the file "ops.txt".
std::optional<UndoRecord> ReadFromBytes(const std::string& bytes) {
    return ReadUndoRecordFile("ops.txt", [&bytes](const std::string& path, std::string& out) {
        EXPECT_EQ(path, "ops.txt");
        out = bytes;
        return true;
    });
}

struct NameCase {
    const char* path;
    const char* name;
};

TEST(UndoRecordText, NameTurnsDriveAndSeparatorsIntoDashes) {
    const NameCase cases[] = {
        {"D:\\Programs\\Tool\\a.dll", "D--Programs-Tool-a.dll"},
        {"C:/Program Files/Quorin/nm.dll", "C--Program Files-Quorin-nm.dll"},
        {"C:\\a/b\\c", "C--a-b-c"},
        {"\\\\server\\share\\x.dll", "--server-share-x.dll"},
        {"plain.dll", "plain.dll"},
        {"C:\\J\xC3\xBCrgen\\v1.2-b.dll", "C--J\xC3\xBCrgen-v1.2-b.dll"},
        {"", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(UndoRecordName(c.path), c.name);
    }
}

TEST(UndoRecordText, WritesOneLinePerGroup) {
    const UndoRecord record{{1, 0, 7}, {1, 2, 30}, "C:\\Program Files (x86)\\Quorin\\nm.dll"};
    EXPECT_EQ(UndoRecordText(record),
              "OVER=1 OREV=0 OREL=7\nNVER=1 NREV=2 NREL=30\nFILE=\"C:\\Program Files (x86)\\Quorin\\nm.dll\"\n");
}

TEST(UndoRecordText, WrittenRecordsReadBackUnchanged) {
    const UndoRecord records[] = {
        {{1, 0, 0}, {1, 1, 0}, "C:\\nm\\a.dll"},
        {{5, 2, 1200}, {5, 10, 0}, "C:\\Program Files (x86)\\Quorin\\Nivelmark 5\\plug in=x;y.dll"},
        {{0, 0, 0}, {2147483647, 0, 1}, "D:\\J\xC3\xBCrgen\\\xE6\x97\xA5\xE6\x9C\xAC.dll"},
    };
    for (const UndoRecord& record : records) {
        const std::string text = UndoRecordText(record);
        SCOPED_TRACE(text);
        EXPECT_EQ(Describe(ReadFromBytes(text)), Describe(record));
    }
}

struct ReadCase {
    const char* bytes;
    const char* expected;
};

TEST(UndoRecordText, ReadsWithTheArgumentParser) {
    const ReadCase cases[] = {
        // Missing keys leave their fields empty.
        {"", "0.0.0 -> 0.0.0 []"},
        {"NVER=3\nFILE=\"C:\\a.dll\"\n", "0.0.0 -> 3.0.0 [C:\\a.dll]"},
        // Keys in any order, comments and carriage returns as in any arguments file.
        {"# saved by the update\r\nFILE=C:\\b.dll\r\nOREL=9 OVER=1\r\n", "1.0.9 -> 0.0.0 [C:\\b.dll]"},
        // What a later setup may add is taken by REST.
        {"OVER=2 OREV=1 OREL=0\nNVER=2 NREV=2 NREL=0\nFILE=\"C:\\c.dll\"\nSIZE 12\n", "2.1.0 -> 2.2.0 [C:\\c.dll]"},
        // A key without its value: the file does not parse.
        {"OVER=1 OREV=0 OREL=0\nNVER=\n", "none"},
        {"FILE=\"C:\\a.dll\"\nNVER\n", "none"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Describe(ReadFromBytes(c.bytes)), c.expected);
    }
}

TEST(UndoRecordText, AnUnreadableFileIsNoRecord) {
    const auto record = ReadUndoRecordFile("ops.txt", [](const std::string&, std::string&) { return false; });
    EXPECT_EQ(Describe(record), "none");
}

// A record planted below a program folder that users can write must not
// reach any file that the installation did not replace.
TEST(UndoRecordText, RestoresOnlyARecordedFileFromItsOwnFolder) {
    const struct {
        const char* directoryName;
        const char* file;
        bool recorded;
        UndoRestoreCheck expected;
    } cases[] = {
        {"C--Nm-a.dll", "C:\\Nm\\a.dll", true, UndoRestoreCheck::Restore},
        {"C--windows-win.ini", "C:\\windows\\win.ini", false, UndoRestoreCheck::NotRecorded},
        // A recorded file named by a record in another folder.
        {"planted", "C:\\Nm\\a.dll", true, UndoRestoreCheck::NameMismatch},
        {"C--Nm-b.dll", "C:\\Nm\\a.dll", true, UndoRestoreCheck::NameMismatch},
        {"", "", true, UndoRestoreCheck::NotRecorded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directoryName);
        EXPECT_STREQ(UndoRestoreCheckName(CheckUndoRestore(c.directoryName, c.file, c.recorded)),
                     UndoRestoreCheckName(c.expected));
    }
}

}  // namespace
}  // namespace journal
