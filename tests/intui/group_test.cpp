/*
 * Tests IDC_Group as a parent of fake gadgets. Opening and closing create and destroy the
 * children's windows with the group's visibility and enabled state. Children can be added, removed
 * and moved while the group is open. It also covers margins by orientation, remeasuring when a
 * nested group changes, taking child items from a memory pool, and unlinking whichever of child or
 * group is destroyed first.
 */
#include "intui/group.h"

#include <gtest/gtest.h>

#include "intui/fake_gadget.h"

namespace vazoz_aro {
namespace {

using intui_test::FakeGadget;

// A native parent with no overrides, so it keeps IDC_NativeParent's defaults.
struct Window : IDC_NativeParent {};

TEST(Group, OpeningCreatesChildWindowsWithTheGroupState) {
    FakeGadget shown({0, 0}, {10, 10});
    FakeGadget hidden({0, 0}, {10, 10});
    IDC_Group group;
    group.AddChild(shown);
    group.AddChild(hidden);
    // Visibility and enabled state set before Open are applied when the child windows are created.
    group.SetChildVisible(hidden, false);
    group.SetEnabled(false);
    EXPECT_FALSE(shown.IsOpen());

    Window window;
    ASSERT_TRUE(group.Open(window));
    EXPECT_TRUE(shown.IsOpen() && shown.Shown());
    EXPECT_TRUE(hidden.IsOpen());
    EXPECT_FALSE(hidden.Shown());
    EXPECT_FALSE(shown.Enabled());

    group.Close();
    EXPECT_FALSE(shown.IsOpen() || hidden.IsOpen());
}

TEST(Group, ChildAddedToAnOpenGroupIsCreatedLaidOutEnabledAndShown) {
    FakeGadget first({0, 0}, {10, 10});
    IDC_Group group;
    group.AddChild(first);
    Window window;
    ASSERT_TRUE(group.Open(window));
    ASSERT_TRUE(group.SetBounds({0, 0, 9, 99}));
    group.SetEnabled(false);

    FakeGadget late({0, 0}, {10, 10});
    // Adding to an open group sets the parent, opens and shows the child, copies the group's
    // disabled state and lays the group out again.
    ASSERT_TRUE(group.AddChild(late));
    EXPECT_EQ(late.Parent(), &group);
    EXPECT_TRUE(late.IsOpen() && late.Shown());
    EXPECT_FALSE(late.Enabled());
    // With the late child, the 100-pixel height splits into two cells of 50: 0..49 and 50..99.
    EXPECT_EQ(first.Bounds(), (IDC_Rect{0, 0, 9, 49}));
    EXPECT_EQ(late.Bounds(), (IDC_Rect{0, 50, 9, 99}));
}

TEST(Group, RemovedChildIsHiddenClosedAndDetached) {
    FakeGadget stays({0, 0}, {10, 10});
    FakeGadget goes({0, 0}, {10, 10});
    IDC_Group group;
    group.AddChild(stays);
    group.AddChild(goes);
    Window window;
    ASSERT_TRUE(group.Open(window));
    group.RemoveChild(goes);
    EXPECT_FALSE(goes.Shown() || goes.IsOpen());
    EXPECT_EQ(goes.Parent(), nullptr);

    // Only the remaining child takes part in the layout, so it gets the whole rectangle.
    ASSERT_TRUE(group.SetBounds({0, 0, 9, 99}));
    EXPECT_EQ(stays.Bounds(), (IDC_Rect{0, 0, 9, 99}));
}

TEST(Group, ChildMarginsGoAlongTheMainAxisOnly) {
    for (const auto orientation : {intui_layouter::IDC_Orientation::Horizontal, intui_layouter::IDC_Orientation::Vertical}) {
        SCOPED_TRACE(intui_layouter::OrientationName(orientation));
        FakeGadget child({0, 0}, {10, 10});
        IDC_Group group;
        intui_layouter::IDC_LayoutParameters parameters;
        parameters.orientation = orientation;
        group.SetLayoutParameters(parameters);
        group.AddChild(child);
        // Margins are given as before and after; the group maps them to left/right or top/bottom
        // by its orientation.
        group.SetChildMargins(child, 3, 5);
        const intui_layouter::IDC_ChildItem& item = *group.Children().Find(child);
        const bool horizontal = orientation == intui_layouter::IDC_Orientation::Horizontal;
        EXPECT_EQ(item.marginLeft, horizontal ? 3 : 0);
        EXPECT_EQ(item.marginRight, horizontal ? 5 : 0);
        EXPECT_EQ(item.marginTop, horizontal ? 0 : 3);
        EXPECT_EQ(item.marginBottom, horizontal ? 0 : 5);
    }
}

TEST(Group, ChangeInANestedGroupMeasuresTheOuterGroupAgain) {
    FakeGadget leaf({0, 0}, {10, 10});
    IDC_Group inner;
    IDC_Group outer;
    outer.AddChild(inner);
    inner.AddChild(leaf);
    IDC_Size size;
    ASSERT_TRUE(outer.PreferredSize(size));
    EXPECT_EQ(size, (IDC_Size{10, 10}));

    // The inner group's change must reach the outer group's cached size: 5 + 10 + 5 = 20 high.
    inner.SetChildMargins(leaf, 5, 5);
    ASSERT_TRUE(outer.PreferredSize(size));
    EXPECT_EQ(size, (IDC_Size{10, 20}));
}

TEST(Group, ChildItemsComeFromTheGroupsPoolAndGoBack) {
    IDC_MemPool pool(sizeof(intui_layouter::IDC_ChildItem), 4);
    FakeGadget a({0, 0}, {1, 1}), b({0, 0}, {1, 1}), c({0, 0}, {1, 1});
    {
        IDC_Group group(pool);
        // Repeated adds and removes exercise the pool's reuse of the blocks that RemoveChild gives
        // back.
        for (int round = 0; round < 100; ++round) {
            group.AddChild(a);
            group.AddChild(b);
            group.AddChild(c);
            group.RemoveChild(b);
            group.RemoveChild(a);
            group.RemoveChild(c);
        }
        group.AddChild(a);
        group.AddChild(a);  // once only
        int children = 0;
        for (const auto& item : group.Children()) children += item.gadget == &a;
        EXPECT_EQ(children, 1);
    }
    // A pool too small for an item refuses instead of overrunning a block.
    IDC_MemPool tiny(8);
    IDC_Group group(tiny);
    FakeGadget d({0, 0}, {1, 1});
    // A block of 8 bytes cannot hold an IDC_ChildItem, so AddChild fails and the gadget keeps no
    // parent.
    EXPECT_FALSE(group.AddChild(d));
    EXPECT_EQ(d.Parent(), nullptr);
}

}  // namespace
}  // namespace vazoz_aro

namespace vazoz_aro {
namespace {

TEST(Group, GroupAndChildCanGoInEitherOrder) {
    FakeGadget stays({0, 0}, {10, 10});
    {
        IDC_Group group;
        group.AddChild(stays);
        {
            FakeGadget goesFirst({0, 0}, {10, 10});
            group.AddChild(goesFirst);
        }
        ASSERT_TRUE(group.SetBounds({0, 0, 9, 99}));
        EXPECT_EQ(stays.Bounds(), (IDC_Rect{0, 0, 9, 99}));  // the gone child left no item behind
    }
    // Destroying the group first clears the surviving child's parent.
    EXPECT_EQ(stays.Parent(), nullptr);
}

TEST(Group, ChildMovedToAnotherGroupLeavesTheFirst) {
    FakeGadget child({0, 0}, {10, 10});
    IDC_Group first;
    IDC_Group second;
    first.AddChild(child);
    // Adding to a second group detaches the child from the first, so the first measures as empty,
    // 0 × 0.
    second.AddChild(child);
    EXPECT_EQ(child.Parent(), &second);
    EXPECT_EQ(first.Children().Find(child), nullptr);
    IDC_Size size;
    ASSERT_TRUE(first.PreferredSize(size));
    EXPECT_EQ(size, (IDC_Size{0, 0}));
}

}  // namespace
}  // namespace vazoz_aro
