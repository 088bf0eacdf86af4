#include "journal/item_list.h"

#include <gtest/gtest.h>

#include <string>

#include "run_state/variables.h"

namespace journal {
namespace {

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

// The replay hands recorded items to jobs that expand their texts: what
// comes out must be the items exactly as recorded.
TEST(ItemList, LiteralItemsSurviveExpansion) {
    run_state::CreateVariableTable();
    run_state::SetVariableText(19, "C:\\Program Files\\Nm");
    const char* lists[] = {
        "C:\\Docs\\50%done",
        "C:\\Users\\Public\\Documents\\100% Titles\\a.dat;C:\\x%k19y;C:\\%%;C:\\%s%d%",
        "C:\\plain;C:\\other",
        "",
    };
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        EXPECT_EQ(run_state::ExpandText(LiteralForExpansion(list)), list);
    }
    EXPECT_EQ(LiteralForExpansion("a%b%%c"), "a%%b%%%%c");
    run_state::ReleaseVariableTable();
}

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
