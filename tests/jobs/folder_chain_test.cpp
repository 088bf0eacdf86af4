/*
 * Checks MissingFolders, which walks a path upward with the given existence test and returns the
 * folders that do not exist yet, outermost first, the order in which they can be created.
 */
#include "jobs/folder_chain.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace jobs {
namespace {

TEST(FolderChain, ListsTheMissingFoldersOutermostFirst) {
    const std::set<std::string> existing = {"C:\\", "C:\\Users", "C:\\Users\\Public", "\\\\server\\share\\"};
    // The lookup is by exact text, so a drive root must carry its trailing backslash, as "C:\\"
    // does here.
    const auto exists = [&existing](const std::string& folder) { return existing.count(folder) != 0; };
    // A trailing backslash is dropped, a forward slash separates like a backslash, and an empty
    // path yields no folders.
    const struct {
        const char* path;
        std::vector<std::string> missing;
    } cases[] = {
        {"C:\\Users\\Public\\Documents\\Nivelmark",
         {"C:\\Users\\Public\\Documents", "C:\\Users\\Public\\Documents\\Nivelmark"}},
        {"C:\\Users\\Public\\Documents\\Nivelmark\\", {"C:\\Users\\Public\\Documents",
                                                        "C:\\Users\\Public\\Documents\\Nivelmark"}},
        {"C:\\Users\\Public/Quorin", {"C:\\Users\\Public/Quorin"}},
        {"C:\\Users\\Public", {}},
        {"C:\\", {}},
        // Nothing exists on the drive: the walk stops at its root.
        {"D:\\a\\b", {"D:\\", "D:\\a", "D:\\a\\b"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MissingFolders(c.path, exists), c.missing);
    }
}

}  // namespace
}  // namespace jobs
