#include "uninstall/removal_decision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uninstall {
namespace {

// A recorded folder that became a link (the user moved the folder to
// another drive and left a junction) is unlinked, never entered.
TEST(RemovalDecision, ALinkedFolderIsUnlinkedNeverEntered) {
    const struct {
        PathFacts facts;
        Removal expected;
    } cases[] = {
        {{false, false, false}, Removal::Missing},
        {{true, false, false}, Removal::File},
        {{true, true, false}, Removal::Tree},
        {{true, true, true}, Removal::Link},
        // A linked file: deleting it takes the link only.
        {{true, false, true}, Removal::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "exists " << c.facts.exists << " directory " << c.facts.directory
                                        << " link " << c.facts.link);
        EXPECT_STREQ(RemovalName(DecideRemoval(c.facts)), RemovalName(c.expected));
    }
}

TEST(RemovalDecision, FoldersAndKeysGoDeepestFirst) {
    const struct {
        std::vector<std::string> recorded;
        std::vector<std::string> order;
    } cases[] = {
        // Recorded parent first, as a folder is made after its parent.
        {{"C:\\ProgramData\\Nivelmark", "C:\\ProgramData\\Nivelmark\\tl", "C:\\ProgramData\\Nivelmark\\fonts"},
         {"C:\\ProgramData\\Nivelmark\\fonts", "C:\\ProgramData\\Nivelmark\\tl", "C:\\ProgramData\\Nivelmark"}},
        // A later install recorded a parent after its child.
        {{"C:\\a\\b\\c", "C:\\a", "C:\\a\\b"}, {"C:\\a\\b\\c", "C:\\a\\b", "C:\\a"}},
        {{"SOFTWARE\\Classes\\.nvpj", "SOFTWARE\\Classes\\NVPJFile", "SOFTWARE\\Classes\\NVPJFile\\Shell\\Open"},
         {"SOFTWARE\\Classes\\NVPJFile\\Shell\\Open", "SOFTWARE\\Classes\\NVPJFile", "SOFTWARE\\Classes\\.nvpj"}},
        {{"C:/x/y", "C:\\x"}, {"C:/x/y", "C:\\x"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded.empty() ? std::string("empty") : c.recorded.front());
        EXPECT_EQ(DeepestFirst(c.recorded), c.order);
    }
}

}  // namespace
}  // namespace uninstall
