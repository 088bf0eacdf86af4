/*
 * Tests the journal's item-list helpers: which items can be stored whole in a ';'-separated list,
 * turning such a list into one item per line, and splitting a registry value item into key and
 * value name.
 */
#include "journal/item_list.h"

#include <gtest/gtest.h>

#include <string>

namespace journal {
namespace {

// In these cases only items holding ';', the list separator, are rejected. Backslashes, a trailing
// backslash and '%' are accepted.
TEST(ItemList, AnItemWithASemicolonCannotBeStoredWhole) {
    const struct {
        const char* item;
        bool storable;
    } cases[] = {
        {"C:\\Users\\Public\\Documents\\Nivelmark", true},
        {"C:\\Users\\Public\\Documents\\Shared;Media\\Nivelmark", false},
        {";", false},
        {"C:\\a;", false},
        {"SOFTWARE\\Classes\\.nvpj\\", true},
        {"C:\\100% Titles", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(IsStorableItem(c.item), c.storable);
    }
}

TEST(ItemList, ListsOneItemPerLine) {
    EXPECT_EQ(ItemsAsLines("C:\\a;C:\\b;C:\\c"), "C:\\a\nC:\\b\nC:\\c");
    EXPECT_EQ(ItemsAsLines("C:\\a"), "C:\\a");
    // An empty list gives empty text, not one empty line.
    EXPECT_EQ(ItemsAsLines(""), "");
}

struct ValueCase {
    const char* item;
    RegistryValueItem expected;
};

// Everything before the last backslash is the key and the rest is the name. Without a backslash
// the key is empty, a trailing one leaves the name empty, and a leading one leaves the key empty.
TEST(ItemList, RegistryValueItemSplitsAtTheLastBackslash) {
    const ValueCase cases[] = {
        {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32\\vidc.qRIN",
         {"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32", "vidc.qRIN"}},
        {"Key\\", {"Key", ""}},
        {"TopValue", {"", "TopValue"}},
        {"\\Name", {"", "Name"}},
        {"A\\B\\c.d e", {"A\\B", "c.d e"}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.item);
        const RegistryValueItem actual = SplitRegistryValueItem(c.item);
        EXPECT_EQ(actual.key, c.expected.key);
        EXPECT_EQ(actual.name, c.expected.name);
    }
}

}  // namespace
}  // namespace journal
