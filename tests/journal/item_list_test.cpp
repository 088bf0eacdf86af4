#include "journal/item_list.h"

#include <gtest/gtest.h>

#include <string>

namespace journal {
namespace {

TEST(ItemList, ListsOneItemPerLine) {
    EXPECT_EQ(ItemsAsLines("C:\\a;C:\\b;C:\\c"), "C:\\a\nC:\\b\nC:\\c");
    EXPECT_EQ(ItemsAsLines("C:\\a"), "C:\\a");
    EXPECT_EQ(ItemsAsLines(""), "");
}

struct ValueCase {
    const char* item;
    RegistryValueItem expected;
};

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
