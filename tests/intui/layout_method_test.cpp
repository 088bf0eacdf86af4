/*
 * Tests the box layout of IDC_Group through fake leaves. It covers how a rectangle is shared among
 * children by weights, minima and maxima, spacing, borders, margins, and leading, gap and trailing
 * space, and how a child sits in its cell by alignment. It also covers how the group's own
 * minimum, preferred and maximum sizes are summed, plus caching, fixed sizes, failures, clamping
 * of hostile parameters and DPI scaling. Table cases build one group from a list of ChildCase in
 * Fixture, then ExpectArrangement or ExpectGroupSizes compare the results.
 */
#include "intui/layout_method_hv.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "intui/fake_gadget.h"
#include "intui/group.h"

namespace vazoz_aro {
// Googletest finds PrintTo by argument-dependent lookup, so these must sit in the namespace of
// IDC_Rect and IDC_Size to print them readably in failures.
void PrintTo(const IDC_Rect& r, std::ostream* out) {
    *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
void PrintTo(const IDC_Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }
}  // namespace vazoz_aro

namespace intui_layouter {
namespace {

using intui_test::FakeGadget;
using vazoz_aro::IDC_Group;
using vazoz_aro::IDC_Rect;
using vazoz_aro::IDC_Size;
using vazoz_aro::kUnlimitedSize;

// Maximum for children without a limit on either axis.
constexpr IDC_Size kUnlimited{kUnlimitedSize, kUnlimitedSize};
// A default rectangle: hidden children are never placed, so their bounds stay at this value.
constexpr IDC_Rect kNeverPlaced{};

struct ChildCase {
    IDC_Size minimum;
    IDC_Size preferred;
    // Defaults describe a plain child: unlimited maximum, weight 1, all alignment bits, no
    // margins, visible.
    IDC_Size maximum = kUnlimited;
    float weight = 1.0f;
    unsigned alignment = kAlignAllSides;
    int marginBefore = 0;
    int marginAfter = 0;
    bool visible = true;
};

// Default parameters stack children vertically.
IDC_LayoutParameters Vertical() { return {}; }

IDC_LayoutParameters Horizontal() {
    IDC_LayoutParameters p;
    p.orientation = IDC_Orientation::Horizontal;
    return p;
}

// A group of fake leaves, one per child case; the gadgets outlive the group.
struct Fixture {
    // Each gadget is added to the group before the per-child setters run on it.
    Fixture(const IDC_LayoutParameters& parameters, const std::vector<ChildCase>& children) {
        group.SetLayoutParameters(parameters);
        for (const ChildCase& child : children) {
            gadgets.push_back(std::make_unique<FakeGadget>(child.minimum, child.preferred, child.maximum));
            FakeGadget& gadget = *gadgets.back();
            group.AddChild(gadget);
            group.SetChildWeight(gadget, child.weight);
            group.SetChildAlignment(gadget, child.alignment);
            group.SetChildMargins(gadget, child.marginBefore, child.marginAfter);
            group.SetChildVisible(gadget, child.visible);
        }
    }
    std::vector<IDC_Rect> Placed() const {
        std::vector<IDC_Rect> placed;
        for (const auto& gadget : gadgets) placed.push_back(gadget->Bounds());
        return placed;
    }

    // Declared before group, so the group is destroyed first and the gadgets outlive it.
    std::vector<std::unique_ptr<FakeGadget>> gadgets;
    IDC_Group group;
};

struct ArrangeCase {
    std::string name;
    IDC_LayoutParameters parameters;
    std::vector<ChildCase> children;
    IDC_Rect bounds;
    std::vector<IDC_Rect> expected;  // each child's rectangle, hidden ones never placed
};

void ExpectArrangement(const ArrangeCase& c) {
    SCOPED_TRACE(c.name);
    Fixture fixture(c.parameters, c.children);
    ASSERT_TRUE(fixture.group.SetBounds(c.bounds));
    EXPECT_EQ(fixture.Placed(), c.expected);
    // The group also records the rectangle it was given as its layout's current rectangle.
    EXPECT_EQ(fixture.group.Layout().CurrentRect(), c.bounds);
}

IDC_LayoutParameters WithSpacingAndBorders(IDC_LayoutParameters p, int spacing, int border) {
    p.spacing = spacing;
    p.borderLeft = p.borderTop = p.borderRight = p.borderBottom = border;
    return p;
}

TEST(LayoutMethod, SharesSpaceAndClampsChildren) {
    // With trailing weight 2 and a child of weight 1, 30 spare pixels split 20 to the trailing
    // space and 10 to the child.
    IDC_LayoutParameters trailing2 = Vertical();
    trailing2.trailingWeight = 2.0f;
    IDC_LayoutParameters leading2 = Vertical();
    leading2.leadingWeight = 2.0f;
    // Gap weight spreads spare space only between children: in the gap case, 70 spare pixels
    // become two gaps of 35.
    IDC_LayoutParameters gaps = Vertical();
    gaps.gapWeight = 1.0f;
    // Children start from their minimum instead of their preferred size: minima 10 + 10 in 100
    // leave 80, so each grows to 50.
    IDC_LayoutParameters fromMinimum = Vertical();
    fromMinimum.startAtPreferred = false;

    // In the first case 4 + 20 + 8 + 30 + 8 + 20 + 4 = 94 fills the rectangle exactly. In the
    // weights case 60 spare pixels split 15 and 45, giving heights 35 and 65. When both children
    // reach their maxima of 25 and 50, the last 25 pixels stay empty at the end.
    const ArrangeCase cases[] = {
        {"three children in exactly their preferred height with spacing and borders",
         WithSpacingAndBorders(Vertical(), 8, 4),
         {{{10, 20}, {50, 20}}, {{10, 30}, {50, 30}}, {{10, 20}, {50, 20}}},
         {0, 0, 99, 93},
         {{4, 4, 95, 23}, {4, 32, 95, 61}, {4, 70, 95, 89}}},
        {"extra space by weights 1:3 to children without maximum",
         Vertical(),
         {{{0, 0}, {10, 20}, kUnlimited, 1.0f}, {{0, 0}, {10, 20}, kUnlimited, 3.0f}},
         {0, 0, 9, 99},
         {{0, 0, 9, 34}, {0, 35, 9, 99}}},
        {"a child at its maximum passes its share on to the others",
         Vertical(),
         {{{0, 0}, {10, 20}, {10, 25}, 1.0f}, {{0, 0}, {10, 20}, kUnlimited, 3.0f}},
         {0, 0, 9, 99},
         {{0, 0, 9, 24}, {0, 25, 9, 99}}},
        {"what children at their maximum cannot take stays at the end",
         Vertical(),
         {{{0, 0}, {10, 20}, {10, 25}, 1.0f}, {{0, 0}, {10, 20}, {10, 50}, 3.0f}},
         {0, 0, 9, 99},
         {{0, 0, 9, 24}, {0, 25, 9, 74}}},
        {"trailing weight 2 takes 20 of 30 first, the child the rest",
         trailing2,
         {{{0, 0}, {10, 20}}},
         {0, 0, 9, 49},
         {{0, 0, 9, 29}}},
        {"trailing weight 2 and a child that stops at its maximum",
         trailing2,
         {{{0, 0}, {10, 20}, {10, 24}}},
         {0, 0, 9, 49},
         {{0, 0, 9, 23}}},
        {"leading weight 2 moves the child down by 20 before it grows",
         leading2,
         {{{0, 0}, {10, 20}}},
         {0, 0, 9, 49},
         {{0, 20, 9, 49}}},
        {"integer shares carry their remainders: 100 in three is 33, 33, 34",
         Vertical(),
         {{{0, 0}, {10, 0}}, {{0, 0}, {10, 0}}, {{0, 0}, {10, 0}}},
         {0, 0, 9, 99},
         {{0, 0, 9, 32}, {0, 33, 9, 65}, {0, 66, 9, 99}}},
        {"gap weights spread children of weight 0 evenly",
         gaps,
         {{{0, 0}, {10, 10}, kUnlimited, 0.0f}, {{0, 0}, {10, 10}, kUnlimited, 0.0f}, {{0, 0}, {10, 10}, kUnlimited, 0.0f}},
         {0, 0, 9, 99},
         {{0, 0, 9, 9}, {0, 45, 9, 54}, {0, 90, 9, 99}}},
        {"a hidden child takes neither space nor a gap",
         WithSpacingAndBorders(Vertical(), 10, 0),
         {{{0, 0}, {10, 20}, {10, 20}}, {{0, 0}, {10, 20}, {10, 20}, 1.0f, kAlignAllSides, 0, 0, false}, {{0, 0}, {10, 20}, {10, 20}}},
         {0, 0, 9, 49},
         {{0, 0, 9, 19}, kNeverPlaced, {0, 30, 9, 49}}},
        {"children that do not fit at their preferred size shrink towards their minimum",
         Vertical(),
         {{{10, 10}, {10, 30}}, {{10, 10}, {10, 30}}},
         {0, 0, 9, 49},
         {{0, 0, 9, 24}, {0, 25, 9, 49}}},
        {"never below the minimum: children overflow a rectangle that is too small",
         Vertical(),
         {{{10, 30}, {10, 30}}, {{10, 30}, {10, 30}}},
         {0, 0, 9, 49},
         {{0, 0, 9, 29}, {0, 30, 9, 59}}},
        {"starting at the minimum, the children grow from there",
         fromMinimum,
         {{{10, 10}, {10, 30}}, {{10, 10}, {10, 30}}},
         {0, 0, 9, 99},
         {{0, 0, 9, 49}, {0, 50, 9, 99}}},
        {"margins before and after along the main axis",
         Vertical(),
         {{{0, 0}, {10, 20}, {10, 20}, 1.0f, kAlignAllSides, 5, 7}},
         {0, 0, 9, 31},
         {{0, 5, 9, 24}}},
        {"a margin grows the cell; the child keeps its own maximum",
         Vertical(),
         {{{0, 0}, {10, 20}, {10, 20}, 1.0f, kAlignAllSides, 5, 7}},
         {0, 0, 9, 99},
         {{0, 5, 9, 24}}},
    };
    for (const ArrangeCase& c : cases) ExpectArrangement(c);
}

TEST(LayoutMethod, RightAlignedButtonBarOfSameWidth) {
    // Children of weight 0 take no spare space, so the leading space of weight 1 takes it all.
    // Each button becomes 60 wide, the widest preferred width, even the one whose maximum is 40.
    // The remaining 300 - (3 × 60 + 2 × 8) = 104 pixels push them right.
    IDC_LayoutParameters bar = WithSpacingAndBorders(Horizontal(), 8, 0);
    bar.sameWidth = true;
    bar.leadingWeight = 1.0f;
    ExpectArrangement({"buttons as wide as the widest, pushed right by the leading space",
                       bar,
                       {{{0, 0}, {40, 20}, {40, 20}, 0.0f}, {{0, 0}, {60, 20}, {60, 20}, 0.0f}, {{0, 0}, {50, 20}, {50, 20}, 0.0f}},
                       {0, 0, 299, 19},
                       {{104, 0, 163, 19}, {172, 0, 231, 19}, {240, 0, 299, 19}}});
}

TEST(LayoutMethod, PlacesChildInsideItsCellByAlignment) {
    // One child, preferred 20 (or 21) wide and at most 40, in a cell 100 wide.
    struct PlaceCase {
        unsigned alignment;
        int preferredWidth;
        IDC_Rect expected;
    };
    // In a vertical group the cell's width is the cross axis. With slack 80, centring puts the
    // 20-wide child at 40; with odd slack 79 the left offset rounds down to 39.
    const PlaceCase cases[] = {
        {0, 20, {40, 0, 59, 9}},                            // centred at the preferred size
        {0, 21, {39, 0, 59, 9}},                            // odd slack: exactly the preferred size
        {kAlignAllSides, 20, {30, 0, 69, 9}},               // centred at the maximum size
        {kAlignAllSides | kAlignStretch, 20, {0, 0, 99, 9}},  // the whole cell
        {kAlignLeft, 20, {0, 0, 19, 9}},
        {kAlignRight, 20, {80, 0, 99, 9}},
        {kAlignLeft | kAlignTop, 20, {0, 0, 19, 9}},
        {kAlignStretch, 20, {0, 0, 99, 9}},  // stretch sets both cross bits
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE("alignment " + std::to_string(c.alignment) + " preferred width " + std::to_string(c.preferredWidth));
        // One child in a 100 × 10 rectangle, so its cell is the whole rectangle.
        Fixture fixture(Vertical(), {{{0, 0}, {c.preferredWidth, 10}, {40, 10}, 1.0f, c.alignment}});
        ASSERT_TRUE(fixture.group.SetBounds({0, 0, 99, 9}));
        EXPECT_EQ(fixture.gadgets[0]->Bounds(), c.expected);
    }
}

TEST(LayoutMethod, GadgetThatAsksForStretchFillsTheCrossAxis) {
    Fixture fixture(Vertical(), {{{0, 0}, {20, 10}, {40, 10}}});
    // The gadget itself asks to stretch, under the default all-sides alignment, and fills the
    // 100-wide cross extent beyond its maximum of 40.
    fixture.gadgets[0]->AskForStretch(true);
    ASSERT_TRUE(fixture.group.SetBounds({0, 0, 99, 9}));
    EXPECT_EQ(fixture.gadgets[0]->Bounds(), (IDC_Rect{0, 0, 99, 9}));
}

struct SizeCase {
    std::string name;
    IDC_LayoutParameters parameters;
    std::vector<ChildCase> children;
    IDC_Size minimum;
    IDC_Size preferred;
    IDC_Size maximum;
};

void ExpectGroupSizes(const SizeCase& c) {
    SCOPED_TRACE(c.name);
    Fixture fixture(c.parameters, c.children);
    IDC_Size minimum, preferred, maximum;
    ASSERT_TRUE(fixture.group.MinimumSize(minimum));
    ASSERT_TRUE(fixture.group.PreferredSize(preferred));
    ASSERT_TRUE(fixture.group.MaximumSize(maximum));
    EXPECT_EQ(minimum, c.minimum);
    EXPECT_EQ(preferred, c.preferred);
    EXPECT_EQ(maximum, c.maximum);
}

TEST(LayoutMethod, MeasuresTheGroup) {
    // With limitCrossMaximum the cross maximum is the smallest nonzero maximum among children
    // aligned both left and right, here 300; without such a child it stays the largest, 500.
    IDC_LayoutParameters limitCross = Vertical();
    limitCross.limitCrossMaximum = true;
    auto flagged = [](unsigned flags) {
        IDC_LayoutParameters p = Vertical();
        p.sizeFlags = flags;
        return p;
    };
    // Horizontal, so widths sum: two children widened to the widest, 60, give preferred 120, while
    // the maximum stays the sum of their own maxima, 40 + 60.
    IDC_LayoutParameters sameWidth = Horizontal();
    sameWidth.sameWidth = true;
    // Sizes chosen so each flag's effect shows against minimum 8 × 22, preferred 30 × 40 and
    // maximum 30 × 50: largest widths across, sums of heights along.
    const std::vector<ChildCase> twoPinned{{{5, 10}, {10, 20}, {10, 25}}, {{8, 12}, {30, 20}, {30, 25}}};

    // In the first case heights sum with two spacings and two borders: 20 + 30 + 20 + 16 + 8 = 94.
    // The maximum 12024 is 3 × 4000 + 16 + 8, so unlimited maxima are added like numbers.
    const SizeCase cases[] = {
        {"sums along the main axis, the largest across, spacing and borders added",
         WithSpacingAndBorders(Vertical(), 8, 4),
         {{{10, 20}, {50, 20}}, {{10, 30}, {40, 30}}, {{10, 20}, {30, 20}}},
         {18, 94}, {58, 94}, {4008, 12024}},
        {"one visible child has no spacing",
         WithSpacingAndBorders(Vertical(), 10, 0),
         {{{0, 0}, {10, 20}, {10, 20}}, {{0, 0}, {10, 20}, {10, 20}, 1.0f, kAlignAllSides, 0, 0, false}},
         {0, 0}, {10, 20}, {10, 20}},
        {"preferred at least the minimum, maximum at least the preferred",
         Vertical(),
         {{{30, 30}, {10, 10}, {5, 5}}},
         {30, 30}, {30, 30}, {30, 30}},
        {"margins count in every size", Vertical(),
         {{{1, 2}, {10, 20}, {10, 25}, 1.0f, kAlignAllSides, 3, 4}},
         {1, 9}, {10, 27}, {10, 32}},
        {"flag 0x100: maximum width unlimited", flagged(kGroupMaxWidthUnlimited), twoPinned, {8, 22}, {30, 40}, {4000, 50}},
        {"flag 0x200: minimum width 0", flagged(kGroupMinWidthZero), twoPinned, {0, 22}, {30, 40}, {30, 50}},
        {"flag 0x400: maximum height unlimited whatever the children say", flagged(kGroupMaxHeightUnlimited), twoPinned,
         {8, 22}, {30, 40}, {30, 4000}},
        {"flag 0x800: minimum height 0", flagged(kGroupMinHeightZero), twoPinned, {8, 0}, {30, 40}, {30, 50}},
        {"limit cross maximum: the filling children's smallest maximum",
         limitCross,
         {{{0, 0}, {10, 10}, {300, 10}, 1.0f, kAlignLeft | kAlignRight},
          {{0, 0}, {0, 10}, {0, 10}, 1.0f, kAlignLeft | kAlignRight},  // a maximum of 0 does not count
          {{0, 0}, {10, 10}, {500, 10}, 1.0f, kAlignTop}},
         {0, 0}, {10, 30}, {300, 30}},
        {"limit cross maximum without a filling child keeps the largest",
         limitCross,
         {{{0, 0}, {10, 10}, {300, 10}, 1.0f, kAlignLeft}, {{0, 0}, {10, 10}, {500, 10}, 1.0f, kAlignTop}},
         {0, 0}, {10, 20}, {500, 20}},
        {"same width: every preferred width is the widest",
         sameWidth,
         {{{0, 0}, {40, 20}, {40, 20}}, {{0, 0}, {60, 25}, {60, 25}}},
         {0, 0}, {120, 25}, {100, 25}},
    };
    for (const SizeCase& c : cases) ExpectGroupSizes(c);
}

TEST(LayoutMethod, MeasuresChildrenOnceUntilInvalidated) {
    Fixture fixture(Vertical(), {{{0, 0}, {10, 20}}});
    FakeGadget& child = *fixture.gadgets[0];
    ASSERT_TRUE(fixture.group.SetBounds({0, 0, 9, 99}));
    // One SetBounds asks the child for its minimum, preferred and maximum size: three queries.
    EXPECT_EQ(child.Queries(), 3);
    EXPECT_EQ(child.MaximumStart(), kUnlimited);
    IDC_Size size;
    ASSERT_TRUE(fixture.group.PreferredSize(size));
    ASSERT_TRUE(fixture.group.SetBounds({0, 0, 9, 49}));
    // The later PreferredSize and SetBounds reuse the cached measurements, so the count stays 3.
    EXPECT_EQ(child.Queries(), 3);

    child.SetSizes({0, 0}, {10, 40}, kUnlimited);
    // InvalidateLayout drops the cached measurements, so the next PreferredSize queries all three
    // sizes again and sees 10 × 40.
    fixture.group.InvalidateLayout();
    ASSERT_TRUE(fixture.group.PreferredSize(size));
    EXPECT_EQ(size, (IDC_Size{10, 40}));
    EXPECT_EQ(child.Queries(), 6);
}

TEST(LayoutMethod, FixedSizeReplacesThePreferredSize) {
    Fixture fixture(Vertical(), {{{0, 0}, {10, 20}, {100, 100}}});
    fixture.group.SetChildFixedSize(*fixture.gadgets[0], IDC_Size{30, 40});
    IDC_Size preferred;
    ASSERT_TRUE(fixture.group.PreferredSize(preferred));
    EXPECT_EQ(preferred, (IDC_Size{30, 40}));
    EXPECT_EQ(fixture.gadgets[0]->Queries(), 2);  // minimum and maximum only
}

TEST(LayoutMethod, FailedMeasurementFailsTheOperation) {
    Fixture fixture(Vertical(), {{{0, 0}, {10, 20}}, {{0, 0}, {10, 20}}});
    // Only the second child fails, yet the whole operation fails and the first child is never
    // placed: placing starts only after every child has been measured.
    fixture.gadgets[1]->FailQueries(true);
    IDC_Size size;
    EXPECT_FALSE(fixture.group.SetBounds({0, 0, 9, 99}));
    EXPECT_FALSE(fixture.group.MinimumSize(size));
    EXPECT_EQ(fixture.gadgets[0]->Placements(), 0);

    // The failure is not remembered as a measurement: once the gadget answers, it works.
    fixture.gadgets[1]->FailQueries(false);
    EXPECT_TRUE(fixture.group.SetBounds({0, 0, 9, 99}));
    // Once it answers again, the two equal children split 100 pixels into 50 each.
    EXPECT_EQ(fixture.gadgets[1]->Bounds(), (IDC_Rect{0, 50, 9, 99}));
}

TEST(LayoutMethod, HostileParametersAreClamped) {
    IDC_LayoutParameters hostile = Vertical();
    hostile.spacing = -50;
    hostile.borderTop = 1 << 30;
    hostile.leadingWeight = std::numeric_limits<float>::quiet_NaN();
    hostile.gapWeight = -3.0f;
    hostile.trailingWeight = std::numeric_limits<float>::infinity();
    // The first child has a negative minimum and maximum and weight -2; the second asks for a
    // width of 1 << 30 and has weight 1e30.
    Fixture fixture(hostile, {{{-5, -5}, {10, 20}, {-1, -1}, -2.0f}, {{0, 0}, {1 << 30, 20}, kUnlimited, 1e30f}});
    ASSERT_TRUE(fixture.group.SetBounds({0, 0, 99, 9999}));
    // Border 4000 from the top, spacing 0; the trailing space (infinite
    // weight taken as 1000) and the second child share the rest; the first
    // child (negative weight taken as 0) keeps its preferred size.
    EXPECT_EQ(fixture.gadgets[0]->Bounds().top, 4000);
    EXPECT_EQ(fixture.gadgets[0]->Bounds().Height(), 20);
    EXPECT_EQ(fixture.gadgets[1]->Bounds().top, 4020);
    // The second child's exact end depends on how its huge weight is clamped, so the test checks
    // only that it ends inside the rectangle.
    EXPECT_LE(fixture.gadgets[1]->Bounds().bottom, 9999);
}

}  // namespace
}  // namespace intui_layouter

namespace intui_layouter {
namespace {

struct WindowAt192 : vazoz_aro::IDC_NativeParent {
    // Opening the group in this window makes it scale its spacing, borders and margins to 192 DPI.
    int Dpi() const override { return 192; }
};

TEST(LayoutMethod, SpacingBordersAndMarginsFollowTheWindowsDpi) {
    // The gadgets give their sizes at the window's DPI themselves; the
    // group's own pixel constants double at 192 DPI.
    Fixture fixture(WithSpacingAndBorders(Vertical(), 8, 4),
                    {{{0, 0}, {50, 20}, {50, 20}, 1.0f, kAlignAllSides, 5, 7}, {{0, 0}, {50, 30}, {50, 30}}});
    WindowAt192 window;
    ASSERT_TRUE(fixture.group.Open(window));
    IDC_Size preferred;
    ASSERT_TRUE(fixture.group.PreferredSize(preferred));
    EXPECT_EQ(preferred, (IDC_Size{66, 106}));  // 8 + (10 + 20 + 14) + 16 + 30 + 8
    ASSERT_TRUE(fixture.group.SetBounds({0, 0, 99, 199}));
    // Both children stop at their maxima. The first child's cell, with margins 10 and 14, is
    // 8..51, so the child sits at 18. The second starts after spacing 16 at 68. Each 50-wide child
    // is centred in the 84-wide inner width at 25.
    EXPECT_EQ(fixture.Placed(), (std::vector<IDC_Rect>{{25, 18, 74, 37}, {25, 68, 74, 97}}));

    // Back at 96 DPI the same group measures as designed.
    fixture.group.ApplyDpi(96);
    ASSERT_TRUE(fixture.group.PreferredSize(preferred));
    EXPECT_EQ(preferred, (IDC_Size{58, 78}));  // 4 + (5 + 20 + 7) + 8 + 30 + 4
}

}  // namespace
}  // namespace intui_layouter
