/*
 * Checks the helpers behind shortcut requests: how target and link paths are joined from folder
 * and name, which targets count as addresses or as browser addresses, and how the letters naming
 * the shortcut places are read.
 */
#include "jobs/shortcut_request.h"

#include <gtest/gtest.h>

#include "jobs/shortcut_jobs_table.h"

namespace jobs {

// Lets failures print both place flags.
void PrintTo(const ShortcutPlaces& places, std::ostream* out) {
    *out << "{startMenu=" << places.startMenu << ", desktop=" << places.desktop << '}';
}

namespace {

// A backslash is added only when the folder lacks one, and an empty file name leaves the folder as
// it is, so a whole address or document path can serve as the target.
TEST(ShortcutRequest, TargetJoinsFolderAndFile) {
    struct Case {
        const char* file;
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {"Nivelmark.exe", "C:\\Program Files\\Quorin", "C:\\Program Files\\Quorin\\Nivelmark.exe"},
        {"Nivelmark.exe", "C:\\Program Files\\Quorin\\", "C:\\Program Files\\Quorin\\Nivelmark.exe"},
        {"", "http://www.quorin.example/", "http://www.quorin.example/"},
        {"", "C:\\docs\\manual.pdf", "C:\\docs\\manual.pdf"},
        {"manual.pdf", "", "manual.pdf"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.file);
        EXPECT_EQ(ShortcutTarget(c.file, c.folder), c.expected);
    }
}

// An empty folder leaves the name untouched, so a name that is already a full path passes through.
TEST(ShortcutRequest, LinkIsTheNameAloneWithoutFolder) {
    struct Case {
        const char* name;
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {"Nivelmark 4.0", "C:\\Users\\Public\\Desktop", "C:\\Users\\Public\\Desktop\\Nivelmark 4.0"},
        {"Nivelmark 4.0", "", "Nivelmark 4.0"},
        {"C:\\links\\Nivelmark", "", "C:\\links\\Nivelmark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        EXPECT_EQ(ShortcutLink(c.name, c.folder), c.expected);
    }
}

// An address starts with http:, https: or ftp: in any letter case. Only http and https followed by
// // are browser targets, so a bare scheme, a relative form or an ftp address is not.
TEST(ShortcutRequest, AddressesAndBrowserTargets) {
    struct Case {
        const char* target;
        bool address;
        bool browser;
    };
    const Case cases[] = {
        {"http://www.quorin.example/", true, true},
        {"HTTPS://www.quorin.example/", true, true},
        {"https:", true, false},
        {"Http:relative", true, false},
        {"ftp://files.quorin.example/pub/readme.txt", true, false},
        {"FTP:x", true, false},
        {"ftp", false, false},
        {"htt", false, false},
        {"C:\\Program Files\\Quorin\\Nivelmark.exe", false, false},
        {"manual.pdf", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(IsAddressTarget(c.target), c.address);
        EXPECT_EQ(IsBrowserTarget(c.target), c.browser);
    }
}

// Any s, in either case, sets the start menu and any d sets the desktop, wherever they stand, so
// "desktop" sets both.
TEST(ShortcutRequest, PlacesFromLetters) {
    struct Case {
        const char* letters;
        ShortcutPlaces expected;
    };
    const Case cases[] = {
        {"s,d", {true, true}},
        {"d", {false, true}},
        {"S", {true, false}},
        {"desktop", {true, true}},  // any "s" counts, wherever it stands
        {"D;x", {false, true}},
        {"", {false, false}},
        {"x", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(ShortcutPlacesFromLetters(c.letters), c.expected);
    }
}

}  // namespace
}  // namespace jobs
