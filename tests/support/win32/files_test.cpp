/*
 * Tests the UTF-8 file layer in support::files, and DirectoryIndex, against what Windows itself
 * reports. Each test runs in a fixture folder of its own and sets up its files with direct
 * wide-character Win32 calls, so a fault in the layer under test cannot hide in its own setup.
 * Failures are checked twice: once as the portable code from LastErrorCode and once as the Windows
 * number from LastSystemError. TearDown deletes the folder with RemoveDirectoryTree, so a test
 * must close its handles and leave no current directory inside the folder.
 */
#include "support/win32/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "support/encoding.h"
#include "support/error_codes.h"
#include "support/win32/directory_index.h"
#include "support/win32/windows_api.h"

namespace support::files {
namespace {

// "Jürgen 日本" in UTF-8 and as Windows names it.
constexpr char kJuergenNihon[] = "J\xC3\xBCrgen \xE6\x97\xA5\xE6\x9C\xAC";
// The UTF-16 form FindFirstFileW hands back for kJuergenNihon. The round-trip test compares the
// found name with it, so any name that passed through a narrower encoding and lost the Japanese
// letters shows up as a mismatch.
constexpr wchar_t kJuergenNihonWide[] = L"J\u00fcrgen \u65e5\u672c";

// The exact text LastErrorText must give for kErrInUse, line break included. EXPECT_STREQ compares
// it in both the directory and the sharing-violation tests, so any change of wording fails both.
constexpr char kInUseText[] = "The process cannot access the file because it\nis being used by another process";

// A last-write time of whole seconds (2001-02-03 04:05:06 UTC), which every
// file system keeps exactly.
constexpr FileTime kSomeTime = 126255051060000000ull;

// What Windows itself says, asked without the layer under test.
DWORD RawAttributes(const std::string& path) { return GetFileAttributesW(Utf8ToWide(path).c_str()); }

// INVALID_FILE_ATTRIBUTES has every bit set, the directory bit among them. Without the first
// check, a missing path would read as a directory.
bool RawIsDirectory(const std::string& path) {
    const DWORD attributes = RawAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void MakeRawFile(const std::string& path, std::string_view bytes) {
    // CREATE_ALWAYS truncates an existing file, so a test may remake the same path, as the
    // protected-copy loop does. Share mode 0 is harmless here because the handle is closed before
    // the helper returns.
    const HANDLE file = CreateFileW(Utf8ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // An ASSERT inside a void helper only leaves the helper. The calling test goes on and fails
    // later on the missing file.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    // Writing zero bytes still succeeds and leaves an empty file, which the ".dot" entry and the
    // size-0 case rely on.
    EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    EXPECT_EQ(written, bytes.size());
    CloseHandle(file);
}

// Both values must match: the portable code the layer chose and the raw Windows number it kept.
// The text is printed only when the code is wrong.
void ExpectLastError(std::int32_t code, std::uint32_t systemNumber) {
    EXPECT_EQ(LastErrorCode(), code) << LastErrorText();
    EXPECT_EQ(LastSystemError(), systemNumber);
}

// Bytes that text-mode or terminator handling would change.
std::string AwkwardBytes(std::size_t size) {
    std::string bytes;
    // The string is subscripted as a char array, so the embedded NUL is reached like any other
    // byte. For example, size 7 gives NUL, CR, LF, 0x1A, 0xFF, NUL, CR.
    for (std::size_t i = 0; i < size; ++i) bytes += "\0\r\n\x1a\xff"[i % 5];
    return bytes;
}

// Listing order is not part of the contract, so names are sorted byte-wise before they are
// compared.
std::vector<std::string> SortedNames(const std::vector<DirectoryEntry>& entries) {
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

// Each test works in a fresh folder of its own below the temporary
// directory, removed after it.
class Files : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH + 1];
        // GetTempPathW returns the path with its trailing backslash, which is why the folder name
        // is appended directly.
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        // The process id and the test name keep concurrent runs and separate tests out of each
        // other's folders.
        folder_ = WideToUtf8(temp) + "nm-files-" + std::to_string(GetCurrentProcessId()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        // A leftover with the same name can only come from a run that ended before TearDown under
        // a reused process id.
        if (RawAttributes(folder_) != INVALID_FILE_ATTRIBUTES) RemoveDirectoryTree(folder_);  // an aborted run's
        // An ASSERT in SetUp keeps the test body from running against a folder that does not
        // exist.
        ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(folder_).c_str(), nullptr)) << folder_;
    }

    void TearDown() override {
        // This also fails when a test left a handle open or the current directory inside the
        // folder, not only when RemoveDirectoryTree itself is broken.
        EXPECT_TRUE(RemoveDirectoryTree(folder_)) << LastErrorText();
        EXPECT_EQ(RawAttributes(folder_), INVALID_FILE_ATTRIBUTES);
    }

    // Forward slashes inside the relative part are passed on unchanged, so "d/e/f" tests the
    // layer's own separator handling.
    std::string Path(const std::string& relative) const { return folder_ + "\\" + relative; }

    std::string folder_;
};

TEST_F(Files, MakeDirectoryWithParentsCreatesEveryLevel) {
    struct Case {
        const char* path;
        std::vector<std::string> levels;
    };
    // Cases run in order and share the folder. The second case adds only one level to what the
    // first made, and "g\\h\\" checks that a trailing separator adds no empty level.
    const Case cases[] = {
        {"a\\b\\c", {"a", "a\\b", "a\\b\\c"}},
        {"a\\b\\c\\d", {"a\\b\\c\\d"}},
        {"d/e/f", {"d", "d\\e", "d\\e\\f"}},
        {"g\\h\\", {"g", "g\\h"}},
        {kJuergenNihon, {kJuergenNihon}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(MakeDirectoryWithParents(Path(c.path))) << LastErrorText();
        for (const std::string& level : c.levels) EXPECT_TRUE(RawIsDirectory(Path(level))) << level;
        // Calling again on the same path must still return true.
        EXPECT_TRUE(MakeDirectoryWithParents(Path(c.path))) << "an existing directory is success";
    }
}

TEST_F(Files, MakeDirectoryMakesOneLevelOnly) {
    // The parent "p" is missing, so a one-level make must fail with the path-not-found number
    // mapped to kErrNotFound and create nothing.
    EXPECT_FALSE(MakeDirectory(Path("p\\q")));
    ExpectLastError(kErrNotFound, ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(RawAttributes(Path("p")), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(MakeDirectory(Path("p"))) << LastErrorText();
    EXPECT_TRUE(RawIsDirectory(Path("p")));
}

TEST_F(Files, ADirectoryWhereAFileIsCountsAsInUse) {
    MakeRawFile(Path("taken"), "a file");
    // Both variants must treat an existing file as a clash rather than as success, even though the
    // recursive one accepts an existing directory.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"one level", [&] { return MakeDirectory(Path("taken")); }},
        {"with parents", [&] { return MakeDirectoryWithParents(Path("taken")); }},
    };
    for (const auto& [what, makeDirectory] : cases) {
        SCOPED_TRACE(what);
        // Resetting to kErrNone first keeps a kErrInUse left by the first case from passing the
        // second case.
        SetLastErrorCode(kErrNone);
        EXPECT_FALSE(makeDirectory());
        // Windows reports ERROR_ALREADY_EXISTS here, and the layer maps it to kErrInUse, not to
        // kErrUnknown.
        ExpectLastError(kErrInUse, ERROR_ALREADY_EXISTS);
        EXPECT_STREQ(LastErrorText(), kInUseText);
        EXPECT_FALSE(RawIsDirectory(Path("taken")));
    }
}

TEST_F(Files, CopyTakesTheBytesAndTheLastWriteTime) {
    // The size is larger than 64 KiB and full of CR, LF, NUL and Ctrl-Z bytes, so any text-mode or
    // terminator handling in the copy would change the result.
    const std::string bytes = AwkwardBytes(70000);
    MakeRawFile(Path("source"), bytes);
    // The time is set before copying, so a copy that only moved bytes would show the copy's own
    // write time instead.
    ASSERT_TRUE(SetLastWriteTime(Path("source"), kSomeTime)) << LastErrorText();

    EXPECT_TRUE(Copy(Path("source"), Path("copy"), CopyMode::FailIfExists)) << LastErrorText();

    std::string copied;
    EXPECT_TRUE(ReadWholeFile(Path("copy"), copied)) << LastErrorText();
    EXPECT_EQ(copied, bytes);
    FileTime time = 0;
    EXPECT_TRUE(GetLastWriteTime(Path("copy"), time)) << LastErrorText();
    EXPECT_EQ(time, kSomeTime);
}

TEST_F(Files, CopyReplacesAnExistingFileOnlyWhenAskedTo) {
    MakeRawFile(Path("source"), "new");
    MakeRawFile(Path("destination"), "old");
    std::string content;

    EXPECT_FALSE(Copy(Path("source"), Path("destination"), CopyMode::FailIfExists));
    // ERROR_FILE_EXISTS has no portable code of its own in this mapping, so it comes out as
    // kErrUnknown with the system number kept.
    ExpectLastError(kErrUnknown, ERROR_FILE_EXISTS);
    ASSERT_TRUE(ReadWholeFile(Path("destination"), content));
    EXPECT_EQ(content, "old");

    EXPECT_TRUE(Copy(Path("source"), Path("destination"), CopyMode::Overwrite)) << LastErrorText();
    ASSERT_TRUE(ReadWholeFile(Path("destination"), content));
    EXPECT_EQ(content, "new");
}

TEST_F(Files, CopyOntoAProtectedFileIsDeniedUntilItsAttributesAreCleared) {
    MakeRawFile(Path("source"), "new");
    // In each pass, the clearing below must run before the next remake of the destination. Windows
    // refuses CREATE_ALWAYS with normal attributes on a hidden file.
    for (const std::uint32_t protection : {kAttributeReadOnly, kAttributeHidden, kAttributeReadOnly | kAttributeHidden}) {
        SCOPED_TRACE(protection);
        MakeRawFile(Path("destination"), "old");
        ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(Path("destination")).c_str(), protection));

        // Overwrite alone does not strip protection: each of the three attribute sets must be
        // refused as access denied.
        EXPECT_FALSE(Copy(Path("source"), Path("destination"), CopyMode::Overwrite));
        ExpectLastError(kErrAccessDenied, ERROR_ACCESS_DENIED);
        EXPECT_STREQ(LastErrorText(), "Permission denied");

        EXPECT_TRUE(ClearReadOnlyAndHidden(Path("destination"))) << LastErrorText();
        // Only the two protection bits are masked, because Windows may keep others such as the
        // archive bit.
        EXPECT_EQ(RawAttributes(Path("destination")) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN), 0u);
        EXPECT_TRUE(Copy(Path("source"), Path("destination"), CopyMode::Overwrite)) << LastErrorText();
        std::string content;
        ASSERT_TRUE(ReadWholeFile(Path("destination"), content));
        EXPECT_EQ(content, "new");
    }
}

TEST_F(Files, AFileHeldOpenWithoutSharingCannotBeCopiedOver) {
    MakeRawFile(Path("source"), "new");
    MakeRawFile(Path("destination"), "old");
    // Share mode 0 on this reading handle denies every other opener, writers included, so the copy
    // meets a sharing violation.
    const HANDLE held = CreateFileW(Utf8ToWide(Path("destination")).c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    EXPECT_FALSE(Copy(Path("source"), Path("destination"), CopyMode::Overwrite));
    // A sharing violation maps to the same kErrInUse code and text as a file standing where a
    // directory should go.
    ExpectLastError(kErrInUse, ERROR_SHARING_VIOLATION);
    EXPECT_STREQ(LastErrorText(), kInUseText);

    // The handle must be closed both for the second copy and for TearDown, which cannot delete an
    // open file.
    CloseHandle(held);
    EXPECT_TRUE(Copy(Path("source"), Path("destination"), CopyMode::Overwrite)) << LastErrorText();
}

TEST_F(Files, NonAsciiNamesRoundTrip) {
    const std::string name = std::string(kJuergenNihon) + ".txt";
    ASSERT_TRUE(WriteWholeFile(Path(name), "content")) << LastErrorText();

    WIN32_FIND_DATAW found;
    // The folder holds only this file, so the wildcard can find it without spelling out the
    // non-ASCII name.
    const HANDLE find = FindFirstFileW(Utf8ToWide(Path("J*.txt")).c_str(), &found);
    ASSERT_NE(find, INVALID_HANDLE_VALUE) << "the file has its name as Windows sees it";
    FindClose(find);
    EXPECT_EQ(std::wstring(found.cFileName), std::wstring(kJuergenNihonWide) + L".txt");

    EXPECT_TRUE(Exists(Path(name))) << LastErrorText();
    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(ListDirectory(folder_, entries)) << LastErrorText();
    // ListDirectory must hand the name back in the same UTF-8 it was written with.
    EXPECT_EQ(SortedNames(entries), std::vector<std::string>{name});

    const std::string copyName = std::string(kJuergenNihon) + " copy.txt";
    EXPECT_TRUE(Copy(Path(name), Path(copyName), CopyMode::FailIfExists)) << LastErrorText();
    std::string content;
    EXPECT_TRUE(ReadWholeFile(Path(copyName), content)) << LastErrorText();
    EXPECT_EQ(content, "content");
}

TEST_F(Files, DriveCHasFreeSpaceAndIsFixed) {
    std::uint64_t bytes = 0;
    // This assumes a machine with a fixed drive C. On failure, the type's name is printed instead
    // of a bare number.
    EXPECT_TRUE(FreeDiskSpace("C:\\", bytes)) << LastErrorText();
    EXPECT_GT(bytes, 0u);
    EXPECT_EQ(DriveTypeOf("C:\\"), DriveType::Fixed) << DriveTypeName(DriveTypeOf("C:\\"));
}

TEST_F(Files, ExistsAndIsDirectoryTellFilesFromDirectories) {
    MakeRawFile(Path("file"), "x");
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("directory")).c_str(), nullptr));
    struct Case {
        const char* path;
        bool exists;
        bool isDirectory;
    };
    const Case cases[] = {
        {"file", true, false},
        {"directory", true, true},
        {"missing", false, false},
        {"missing\\below", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The reset means an existing path must leave the code at kErrNone, and a missing one must
        // set kErrNotFound.
        SetLastErrorCode(kErrNone);
        EXPECT_EQ(Exists(Path(c.path)), c.exists);
        EXPECT_EQ(IsDirectory(Path(c.path)), c.isDirectory);
        EXPECT_EQ(LastErrorCode(), c.exists ? kErrNone : kErrNotFound) << LastErrorText();
    }
}

TEST_F(Files, AttributesAreSetAndRead) {
    MakeRawFile(Path("file"), "x");
    const std::uint32_t kept = kAttributeReadOnly | kAttributeHidden;
    // Ending with 0 leaves the file unprotected for TearDown. Reads are masked with kept because
    // Windows may report extra bits such as archive.
    for (const std::uint32_t attributes : {kAttributeReadOnly, kAttributeHidden, kept, 0u}) {
        SCOPED_TRACE(attributes);
        EXPECT_TRUE(SetAttributes(Path("file"), attributes)) << LastErrorText();
        std::uint32_t read = 0;
        EXPECT_TRUE(GetAttributes(Path("file"), read)) << LastErrorText();
        EXPECT_EQ(read & kept, attributes);
        EXPECT_EQ(RawAttributes(Path("file")) & kept, attributes);
    }
    std::uint32_t read = 0;
    EXPECT_FALSE(GetAttributes(Path("missing"), read));
    ExpectLastError(kErrNotFound, ERROR_FILE_NOT_FOUND);
}

TEST_F(Files, LastWriteTimeIsSetAndRead) {
    MakeRawFile(Path("file"), "x");
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("directory")).c_str(), nullptr));
    // Directories are included because setting their time needs a handle that can open a
    // directory.
    for (const char* name : {"file", "directory"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SetLastWriteTime(Path(name), kSomeTime)) << LastErrorText();
        FileTime time = 0;
        EXPECT_TRUE(GetLastWriteTime(Path(name), time)) << LastErrorText();
        EXPECT_EQ(time, kSomeTime);
        WIN32_FILE_ATTRIBUTE_DATA raw;
        ASSERT_TRUE(GetFileAttributesExW(Utf8ToWide(Path(name)).c_str(), GetFileExInfoStandard, &raw));
        // The raw FILETIME halves, low and high 32 bits, must match, which shows FileTime is the
        // plain 64-bit FILETIME value.
        EXPECT_EQ(raw.ftLastWriteTime.dwLowDateTime, static_cast<DWORD>(kSomeTime));
        EXPECT_EQ(raw.ftLastWriteTime.dwHighDateTime, static_cast<DWORD>(kSomeTime >> 32));
    }
    FileTime time = 0;
    EXPECT_FALSE(SetLastWriteTime(Path("missing"), kSomeTime));
    ExpectLastError(kErrNotFound, ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(GetLastWriteTime(Path("missing"), time));
    ExpectLastError(kErrNotFound, ERROR_FILE_NOT_FOUND);
}

TEST_F(Files, WholeFilesAreWrittenAndReadByteForByte) {
    // 70000 bytes need more than one read of 64 KiB.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{70000}}) {
        SCOPED_TRACE(size);
        const std::string bytes = AwkwardBytes(size);
        ASSERT_TRUE(WriteWholeFile(Path("file"), bytes)) << LastErrorText();
        std::uint64_t fileSize = 0;
        EXPECT_TRUE(FileSize(Path("file"), fileSize)) << LastErrorText();
        EXPECT_EQ(fileSize, size);
        // The preset text proves a read of an empty file replaces the string instead of leaving it
        // as it was.
        std::string read = "not read";
        EXPECT_TRUE(ReadWholeFile(Path("file"), read)) << LastErrorText();
        EXPECT_EQ(read, bytes);
    }
}

TEST_F(Files, WriteWholeFileReplacesALongerFile) {
    ASSERT_TRUE(WriteWholeFile(Path("file"), "a longer content"));
    // A shorter write must truncate: no tail of "a longer content" may stay after "short".
    ASSERT_TRUE(WriteWholeFile(Path("file"), "short")) << LastErrorText();
    std::string read;
    EXPECT_TRUE(ReadWholeFile(Path("file"), read));
    EXPECT_EQ(read, "short");
}

TEST_F(Files, AFileOpenForWritingElsewhereCanBeRead) {
    MakeRawFile(Path("protocol"), "line\r\n");
    // The other handle is writing and shares read and write. ReadWholeFile must open with sharing
    // that allows a writer, or it would meet a sharing violation.
    const HANDLE writer = CreateFileW(Utf8ToWide(Path("protocol")).c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    std::string read;
    EXPECT_TRUE(ReadWholeFile(Path("protocol"), read)) << LastErrorText();
    EXPECT_EQ(read, "line\r\n");
    CloseHandle(writer);
}

TEST_F(Files, ReadingAMissingFileFails) {
    std::string read = "stale";
    EXPECT_FALSE(ReadWholeFile(Path("missing"), read));
    ExpectLastError(kErrNotFound, ERROR_FILE_NOT_FOUND);
    // A failed read must clear the output, not leave "stale" behind.
    EXPECT_EQ(read, "");
    std::uint64_t size = 0;
    EXPECT_FALSE(FileSize(Path("missing"), size));
    ExpectLastError(kErrNotFound, ERROR_FILE_NOT_FOUND);
}

TEST_F(Files, ListDirectoryNamesEveryEntryOnce) {
    MakeRawFile(Path("a.txt"), "abc");
    // A leading dot gives no special treatment: the file is listed like any other, while "." and
    // ".." are not.
    MakeRawFile(Path(".dot"), "");
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("sub")).c_str(), nullptr));
    MakeRawFile(Path("sub\\not listed"), "x");
    ASSERT_TRUE(SetLastWriteTime(Path("a.txt"), kSomeTime));

    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(ListDirectory(folder_, entries)) << LastErrorText();
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    std::vector<std::string> seen;
    for (const DirectoryEntry& entry : entries) {
        seen.push_back(entry.name + (entry.IsDirectory() ? " dir " : " file ") + std::to_string(entry.size));
    }
    // Only direct children are listed. The directory's size is 0, and "not listed" inside sub must
    // not appear.
    EXPECT_EQ(seen, (std::vector<std::string>{".dot file 0", "a.txt file 3", "sub dir 0"}));
    // After sorting, index 1 is a.txt, whose time was set above.
    EXPECT_EQ(entries[1].lastWriteTime, kSomeTime);

    // A trailing separator on the folder path must not break the listing pattern.
    const std::string withSeparator = folder_ + "\\sub\\";
    ASSERT_TRUE(ListDirectory(withSeparator, entries)) << LastErrorText();
    EXPECT_EQ(SortedNames(entries), std::vector<std::string>{"not listed"});
}

TEST_F(Files, ListDirectoryOfAnEmptyOrMissingDirectory) {
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("empty")).c_str(), nullptr));
    // The stale entry must be removed on success, so an empty folder gives an empty vector.
    std::vector<DirectoryEntry> entries{{"stale"}};
    EXPECT_TRUE(ListDirectory(Path("empty"), entries)) << LastErrorText();
    EXPECT_EQ(entries, std::vector<DirectoryEntry>{});

    EXPECT_FALSE(ListDirectory(Path("missing"), entries));
    EXPECT_EQ(LastErrorCode(), kErrNotFound) << LastSystemError();
}

// The index answers as the file system would: names in any case, letters
// beyond ASCII too, and nothing for a name the folder does not hold.
TEST_F(Files, DirectoryIndexFindsNamesAsWindowsCompares) {
    MakeRawFile(Path("Clip.DAT"), "abc");
    MakeRawFile(Path(kJuergenNihon), "");
    // Forty plain files make a listing of more than a few entries. file7 is later made read-only
    // to check that attributes are kept.
    for (int i = 0; i < 40; ++i) MakeRawFile(Path("file" + std::to_string(i)), "");
    ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(Path("file7")).c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("sub")).c_str(), nullptr));

    DirectoryIndex index;
    ASSERT_TRUE(index.List(folder_)) << LastErrorText();
    struct Case {
        std::string asked;
        const char* found;  // nullptr: no entry
    };
    // Lookup ignores case, beyond ASCII too, as Ü finding ü shows. A prefix, a trailing space, an
    // absent name and the empty name all return nullptr.
    const Case cases[] = {
        {"Clip.DAT", "Clip.DAT"},
        {"clip.dat", "Clip.DAT"},
        {"J\xC3\x9CRGEN \xE6\x97\xA5\xE6\x9C\xAC", kJuergenNihon},  // "JÜRGEN 日本"
        {"FILE39", "file39"},
        {"SUB", "sub"},
        {"clip.da", nullptr},
        {"clip.dat ", nullptr},
        {"file40", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const DirectoryEntry* entry = index.Find(c.asked);
        if (c.found == nullptr) {
            EXPECT_EQ(entry, nullptr);
        } else {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->name, c.found);
        }
    }
    EXPECT_EQ(index.Find("clip.dat")->size, 3u);
    EXPECT_NE(index.Find("File7")->attributes & kAttributeReadOnly, 0u);
    EXPECT_TRUE(index.Find("sub")->IsDirectory());
    // Normal attributes are restored before the listing fails below.
    ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(Path("file7")).c_str(), FILE_ATTRIBUTE_NORMAL));

    // A failed List drops the earlier listing: IsListed turns false, and Find answers nullptr for
    // a name it found before.
    EXPECT_FALSE(index.List(Path("missing")));
    EXPECT_EQ(LastErrorCode(), kErrNotFound) << LastSystemError();
    EXPECT_FALSE(index.IsListed());
    EXPECT_EQ(index.Find("clip.dat"), nullptr) << "a failed listing forgets the last one";
}

TEST_F(Files, RemoveDirectoryTreeRemovesProtectedEntriesToo) {
    ASSERT_TRUE(MakeDirectoryWithParents(Path("tree\\a\\b")));
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("tree\\locked")).c_str(), nullptr));
    MakeRawFile(Path("tree\\top"), "x");
    MakeRawFile(Path("tree\\a\\b\\read-only"), "x");
    MakeRawFile(Path("tree\\a\\hidden"), "x");
    MakeRawFile(Path("tree\\locked\\inside"), "x");
    ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(Path("tree\\a\\b\\read-only")).c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(Path("tree\\a\\hidden")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    // A read-only directory, a read-only file and a hidden file must all be removed.
    ASSERT_TRUE(SetFileAttributesW(Utf8ToWide(Path("tree\\locked")).c_str(), FILE_ATTRIBUTE_READONLY));
    // This neighbour shares the "tree" prefix, so removal that matched by prefix rather than by
    // path would take it too.
    MakeRawFile(Path("treeside"), "a neighbour with the same beginning");

    EXPECT_TRUE(RemoveDirectoryTree(Path("tree"))) << LastErrorText();
    EXPECT_EQ(RawAttributes(Path("tree")), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(RawAttributes(Path("treeside")), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Files, RemoveDirectoryTreeUnlinksLinkedDirectoriesWithoutEnteringThem) {
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("outside")).c_str(), nullptr));
    MakeRawFile(Path("outside\\precious"), "x");
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("tree")).c_str(), nullptr));
    // Windows lets only administrators (or developer mode) make links; Wine 8
    // reports success but makes none.
    const bool linked = CreateSymbolicLinkW(Utf8ToWide(Path("tree\\link")).c_str(),
                                            Utf8ToWide(Path("outside")).c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) &&
                        RawAttributes(Path("tree\\link\\precious")) != INVALID_FILE_ATTRIBUTES;
    if (!linked) GTEST_SKIP() << "no directory link can be made here";

    // The link must be removed as an entry, not entered: the file in "outside" must survive.
    EXPECT_TRUE(RemoveDirectoryTree(Path("tree"))) << LastErrorText();
    EXPECT_EQ(RawAttributes(Path("tree")), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(RawAttributes(Path("outside\\precious")), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Files, RemovingWhatCannotBeRemovedFails) {
    ASSERT_TRUE(CreateDirectoryW(Utf8ToWide(Path("full")).c_str(), nullptr));
    MakeRawFile(Path("full\\file"), "x");
    EXPECT_FALSE(RemoveEmptyDirectory(Path("full")));
    // A directory that is not empty maps to kErrUnknown with ERROR_DIR_NOT_EMPTY kept, and the
    // directory stays.
    ExpectLastError(kErrUnknown, ERROR_DIR_NOT_EMPTY);
    EXPECT_TRUE(RawIsDirectory(Path("full")));

    EXPECT_FALSE(RemoveFile(Path("missing")));
    ExpectLastError(kErrNotFound, ERROR_FILE_NOT_FOUND);
    // A missing root must fail with kErrNotFound, not count as already removed.
    EXPECT_FALSE(RemoveDirectoryTree(Path("missing")));
    EXPECT_EQ(LastErrorCode(), kErrNotFound) << LastSystemError();

    // The file goes first, since RemoveEmptyDirectory accepts only an empty directory.
    EXPECT_TRUE(RemoveFile(Path("full\\file"))) << LastErrorText();
    EXPECT_TRUE(RemoveEmptyDirectory(Path("full"))) << LastErrorText();
    EXPECT_EQ(RawAttributes(Path("full")), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Files, TempDirectoryHasNoTrailingSeparator) {
    wchar_t raw[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, raw);
    // More than three characters rules out a bare drive root such as "C:\", where dropping the
    // separator would change the meaning.
    ASSERT_GT(length, 3u);
    std::string temp;
    EXPECT_TRUE(TempDirectory(temp)) << LastErrorText();
    // The length counts the trailing backslash, so length - 1 is the expected path without it.
    EXPECT_EQ(temp, WideToUtf8(std::wstring_view(raw, length - 1)));
    EXPECT_TRUE(RawIsDirectory(temp));
}

TEST_F(Files, CurrentDirectoryIsChangedAndRead) {
    std::string before;
    ASSERT_TRUE(CurrentDirectory(before)) << LastErrorText();
    ASSERT_TRUE(MakeDirectoryWithParents(Path(kJuergenNihon)));

    EXPECT_TRUE(ChangeCurrentDirectory(Path(kJuergenNihon))) << LastErrorText();
    std::string now;
    EXPECT_TRUE(CurrentDirectory(now)) << LastErrorText();
    // The path read back must equal the UTF-8 path set, byte for byte, non-ASCII part included.
    EXPECT_EQ(now, Path(kJuergenNihon));
    // A failed change must report kErrNotFound; afterwards the current directory is still the
    // test's folder.
    EXPECT_FALSE(ChangeCurrentDirectory(Path("missing")));
    EXPECT_EQ(LastErrorCode(), kErrNotFound) << LastSystemError();

    // The folder of the test can only go when it is no longer current.
    EXPECT_TRUE(ChangeCurrentDirectory(before)) << LastErrorText();
}

TEST_F(Files, OwnProgramPathNamesTheTestProgram) {
    std::string path;
    ASSERT_TRUE(OwnProgramPath(path)) << LastErrorText();
    const std::string ending = "\\win32_tests.exe";
    ASSERT_GT(path.size(), ending.size());
    // Only the tail is lowercased, because the case of the executable's name on disk may differ.
    // The expected ending ties the test to the test program's name, win32_tests.exe.
    std::string tail = path.substr(path.size() - ending.size());
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(tail, ending) << path;
    EXPECT_TRUE(Exists(path));
}

}  // namespace
}  // namespace support::files
