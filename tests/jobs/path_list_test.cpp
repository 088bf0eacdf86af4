/*
 * Checks SplitPathList: items split at semicolons in order, blanks inside an item stay, and empty
 * items, including leading and trailing ones, are dropped.
 */
#include "jobs/path_list.h"

#include <gtest/gtest.h>

namespace jobs {
namespace {

TEST(PathList, SplitsAtSemicolonsAndDropsEmptyItems) {
    struct Case {
        const char* list;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"C:\\a\\setup.exe", {"C:\\a\\setup.exe"}},
        {"C:\\a\\one.dll;C:\\b c\\two.dll", {"C:\\a\\one.dll", "C:\\b c\\two.dll"}},
        {";C:\\a.dll;;C:\\b.dll;", {"C:\\a.dll", "C:\\b.dll"}},
        {"", {}},
        {";;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(SplitPathList(c.list), c.expected);
    }
}

}  // namespace
}  // namespace jobs
