#include "setup/extra_pack.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

TEST(ExtraPack, VersionRangeWalksFromTheHighestMajorDown) {
    ExtraPackCandidate candidate{"Nivelmark", {3, 0, 0}, {4, 0, 0}, true, "", false};
    const std::vector<std::string> versions = CandidateVersions(candidate);
    ASSERT_EQ(versions.size(), 20u);
    EXPECT_EQ(versions.front(), "4.9");
    EXPECT_EQ(versions[9], "4.0");
    EXPECT_EQ(versions[10], "3.9");
    EXPECT_EQ(versions.back(), "3.0");
}

TEST(ExtraPack, NoRangeWithoutAHighestVersionOrWithAnInvertedOne) {
    EXPECT_TRUE(CandidateVersions({"N", {3, 0, 0}, {}, true, "", false}).empty());
    EXPECT_TRUE(CandidateVersions({"N", {5, 0, 0}, {4, 0, 0}, true, "", false}).empty());
    EXPECT_TRUE(CandidateVersions({"N", {3, 0, 0}, {4, 0, 0}, false, "", false}).empty());
    EXPECT_EQ(CandidateVersions({"N", {0, 0, 0}, {0, 1, 0}, true, "", false}).size(), 10u);
}

}  // namespace
}  // namespace setup
