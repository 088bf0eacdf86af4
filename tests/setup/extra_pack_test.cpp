/*
 * Checks the walk over candidate versions of an extra pack and how a lowest and highest version
 * decide whether a walk happens at all. Walk records every version the walk offers to an acceptor
 * that refuses them all; the tests count the results and check where the sequence starts and ends.
 */
#include "setup/extra_pack.h"

#include <gtest/gtest.h>

#include <vector>

namespace setup {
namespace {

// Every version the walk offers when nothing is accepted.
std::vector<std::string> Walk(const ExtraPackCandidate& candidate) {
    std::vector<std::string> offered;
    // With nothing accepted, TryVersionRange must report failure after offering the whole range.
    EXPECT_FALSE(TryVersionRange(candidate, [&](const std::string& version) {
        offered.push_back(version);
        return false;
    }));
    return offered;
}

TEST(ExtraPack, VersionRangeWalksFromTheHighestMajorDown) {
    // Each major offers minors 9 down to 0, highest major first, and the third number plays no
    // part: 3.0.0 to 4.0.0 gives 4.9 to 4.0 and then 3.9 to 3.0, twenty in all.
    const std::vector<std::string> versions = Walk({"Nivelmark", {3, 0, 0}, {4, 0, 0}, true, "", false});
    ASSERT_EQ(versions.size(), 20u);
    EXPECT_EQ(versions.front(), "4.9");
    EXPECT_EQ(versions[9], "4.0");
    EXPECT_EQ(versions[10], "3.9");
    EXPECT_EQ(versions.back(), "3.0");
}

TEST(ExtraPack, TheWalkStopsAtTheFirstAcceptedVersion) {
    std::vector<std::string> offered;
    EXPECT_TRUE(TryVersionRange({"N", {3, 0, 0}, {4, 0, 0}, true, "", false}, [&](const std::string& version) {
        offered.push_back(version);
        return version == "3.5";
    }));
    // Ten 4.x versions and then 3.9 to 3.5 make fifteen; nothing is offered after the accepted
    // one.
    EXPECT_EQ(offered.size(), 15u);
    EXPECT_EQ(offered.back(), "3.5");
}

TEST(ExtraPack, RangeKinds) {
    const struct {
        ExtraPackCandidate candidate;
        VersionRange range;
    } cases[] = {
        {{"N", {3, 0, 0}, {}, true, "", false}, VersionRange::None},          // no highest version
        {{"N", {5, 0, 0}, {4, 0, 0}, true, "", false}, VersionRange::None},   // inverted
        {{"N", {3, 0, 0}, {4, 0, 0}, false, "", false}, VersionRange::None},  // no range asked for
        {{"N", {0, 0, 0}, {0, 1, 0}, true, "", false}, VersionRange::Walk},
        {{"N", {1, 0, 0}, {100, 0, 0}, true, "", false}, VersionRange::Walk},  // 100 majors: the bound
        {{"N", {0, 0, 0}, {100, 0, 0}, true, "", false}, VersionRange::TooWide},
        {{"N", {0, 0, 0}, {4'000'000'000u, 0, 0}, true, "", false}, VersionRange::TooWide},
        {{"N", {0, 0, 0}, {4'294'967'295u, 0, 0}, true, "", false}, VersionRange::TooWide},
        {{"N", {4'294'967'295u, 0, 0}, {4'294'967'295u, 9, 0}, true, "", false}, VersionRange::Walk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.candidate.lowest.major << " to " << c.candidate.highest.major);
        EXPECT_STREQ(VersionRangeName(RangeOf(c.candidate)), VersionRangeName(c.range));
    }
    EXPECT_EQ(Walk({"N", {1, 0, 0}, {100, 0, 0}, true, "", false}).size(), 1000u);
    // A range that is too wide offers nothing, and 1 to 100 offers 100 majors times 10 minors.
    EXPECT_TRUE(Walk({"N", {0, 0, 0}, {4'000'000'000u, 0, 0}, true, "", false}).empty());
    const std::vector<std::string> top = Walk({"N", {4'294'967'295u, 0, 0}, {4'294'967'295u, 0, 0}, true, "", false});
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top.front(), "4294967295.9");
}

}  // namespace
}  // namespace setup
