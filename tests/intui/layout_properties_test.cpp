// Properties of arrangements over random trees of groups and leaves, in
// random rectangles from far too small to roomy.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "intui/layout_tree.h"

namespace intui_test {
namespace {

void CheckRandomTrees(WeightChoice weights, unsigned firstSeed, int trees) {
    for (unsigned seed = firstSeed; seed < firstSeed + unsigned(trees); ++seed) {
        std::mt19937 generator(seed);
        const NextNumber next = [&generator] { return std::uint32_t(generator()); };
        LayoutTree tree;
        BuildRandomTree(tree, next, weights, 40, 3);
        IDC_Size preferred;
        ASSERT_TRUE(tree.Root().PreferredSize(preferred));
        // Around the preferred size: well below, at it, well above.
        const int width = int(next() % (2 * preferred.width + 50));
        const int height = int(next() % (2 * preferred.height + 50));
        const int left = int(next() % 100) - 50;
        const int top = int(next() % 100) - 50;
        ASSERT_TRUE(tree.Root().SetBounds({left, top, left + width - 1, top + height - 1}));
        const auto problems = CheckArrangement(tree, weights);
        std::string all;
        for (const std::string& problem : problems) all += problem + "\n";
        EXPECT_TRUE(problems.empty()) << "seed " << seed << ":\n" << all;
    }
}

TEST(LayoutProperties, WholeWeightsFitAndFill) { CheckRandomTrees(WeightChoice::Whole, 1, 3000); }

TEST(LayoutProperties, AnyWeightsEndWithoutOverlapWithinLimits) { CheckRandomTrees(WeightChoice::Any, 100000, 3000); }

}  // namespace
}  // namespace intui_test
