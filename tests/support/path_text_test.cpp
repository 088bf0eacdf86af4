/*
 * Checks text helpers for Windows-style paths, where both '\\' and '/' act as separators and drive
 * letters and \\server\share roots count as roots. The tests cover joining two paths, splitting a
 * path into file, folder, drive root and extension-free forms, cutting off the last component, and
 * case-insensitive comparison. Each test runs a table of inputs and expected outputs, with
 * SCOPED_TRACE naming the failing input.
 */
#include "support/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace support::path {
namespace {

struct JoinCase {
    const char* left;
    const char* right;
    const char* joined;
};

TEST(PathText, Join) {
    // Join inserts one '\\' unless the left side already ends in a separator or is empty. An empty
    // right side still gets the separator: "C:\\dir" gives "C:\\dir\\". A right side such as
    // "D:\\new" or "a:b" replaces the left.
    const JoinCase cases[] = {
        {"C:\\Program Files", "Nivelmark", "C:\\Program Files\\Nivelmark"},
        {"C:\\Program Files\\", "Nivelmark", "C:\\Program Files\\Nivelmark"},
        {"C:/temp/", "x.txt", "C:/temp/x.txt"},
        {"", "x.txt", "x.txt"},
        {"C:\\old", "D:\\new", "D:\\new"},  // a right side with a drive replaces the left
        {"C:\\old", "a:b", "a:b"},
        {"current", "plugins\\x.dll", "current\\plugins\\x.dll"},
        {"C:\\dir", "", "C:\\dir\\"},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " + " + c.right);
        EXPECT_EQ(Join(c.left, c.right), c.joined);
    }
}

struct PartsCase {
    const char* path;
    const char* file;
    const char* directory;
    const char* drive;
    const char* withoutExtension;
};

TEST(PathText, Parts) {
    // The folder keeps a trailing separator only at a root: "C:\\setup.exe" gives "C:\\", but
    // "C:\\dir\\setup.exe" gives "C:\\dir". DriveRoot ends in '\\' even for "C:" or "d:/a/b", and
    // is empty for UNC paths and for "1:". RemoveExtension cuts only the last dot of the file
    // part, so "c.tar.gz" becomes "c.tar" and a dot in a folder name stays.
    const PartsCase cases[] = {
        {"C:\\dir\\setup.exe", "setup.exe", "C:\\dir", "C:\\", "C:\\dir\\setup"},
        {"C:\\setup.exe", "setup.exe", "C:\\", "C:\\", "C:\\setup"},
        {"d:/a/b/c.tar.gz", "c.tar.gz", "d:/a/b", "d:\\", "d:/a/b/c.tar"},
        {"C:\\dir.v2\\file", "file", "C:\\dir.v2", "C:\\", "C:\\dir.v2\\file"},
        {"C:\\dir\\", "", "C:\\dir", "C:\\", "C:\\dir\\"},
        {"C:file.txt", "file.txt", "C:", "C:\\", "C:file"},
        {"C:", "", "C:", "C:\\", "C:"},
        {"setup.exe", "setup.exe", "", "", "setup"},
        {"\\temp\\x", "x", "\\temp", "", "\\temp\\x"},
        {"\\x", "x", "\\", "", "\\x"},
        {"\\\\server\\share\\x.txt", "x.txt", "\\\\server\\share\\", "", "\\\\server\\share\\x"},
        {"a\\\\b", "b", "a", "", "a\\\\b"},
        {"", "", "", "", ""},
        {"1:\\x", "x", "1:", "", "1:\\x"},  // a digit is no drive letter
    };
    for (const PartsCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FilePart(c.path), c.file);
        EXPECT_EQ(PathPart(c.path), c.directory);
        EXPECT_EQ(DriveRoot(c.path), c.drive);
        EXPECT_EQ(RemoveExtension(c.path), c.withoutExtension);
    }
}

struct CutCase {
    const char* path;
    bool cut;
    const char* after;
};

TEST(PathText, CutLastComponent) {
    // The result says whether anything was cut. Roots such as "C:\\", "C:", "\\" and
    // "\\\\server\\share" stay unchanged. A trailing separator is passed over first, so
    // "C:\\a\\b\\" also becomes "C:\\a". Cutting down to a root keeps its separator: "C:\\a" gives
    // "C:\\".
    const CutCase cases[] = {
        {"C:\\a\\b", true, "C:\\a"},
        {"C:\\a\\b\\", true, "C:\\a"},
        {"C:\\a", true, "C:\\"},
        {"C:\\", false, "C:\\"},
        {"C:", false, "C:"},
        {"C:a", true, "C:"},
        {"a/b", true, "a"},
        {"a", true, ""},
        {"", false, ""},
        {"\\", false, "\\"},
        {"\\a", true, "\\"},
        {"\\\\server\\share\\a", true, "\\\\server\\share\\"},
        {"\\\\server\\share\\", false, "\\\\server\\share\\"},
        {"\\\\server\\share", false, "\\\\server\\share"},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.path);
        std::string path = c.path;
        EXPECT_EQ(CutLastComponent(path), c.cut);
        EXPECT_EQ(path, c.after);
    }
}

struct EqualsCase {
    const char* left;
    const char* right;
    bool equal;
};

TEST(PathText, EqualsNoCase) {
    // Only ASCII letters fold, so the UTF-8 "Ä" and "ä" differ, and "[" and "{" differ even though
    // their codes are 0x20 apart like a letter pair. Here '\\' and '/' also count as different.
    const EqualsCase cases[] = {
        {"C:\\Program Files\\Nivelmark", "c:\\PROGRAM FILES\\nivelmark", true},
        {"uninstal.exe", "UNINSTAL.EXE", true},
        {"a", "ab", false},
        {"a\\b", "a/b", false},
        {"\xC3\x84", "\xC3\xA4", false},  // ASCII letters only
        {"", "", true},
        {"[", "{", false},
    };
    for (const EqualsCase& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        EXPECT_EQ(EqualsNoCase(c.left, c.right), c.equal);
    }
}

}  // namespace
}  // namespace support::path
