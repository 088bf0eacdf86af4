// Trees of groups and fake leaves for the layout's property tests, fuzz
// target and benchmark, and the checks every arrangement must pass.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "intui/group.h"
#include "fake_gadget.h"

namespace intui_test {

class LayoutTree {
public:
    LayoutTree() { groups_.push_back(std::make_unique<vazoz_aro::IDC_Group>()); }

    vazoz_aro::IDC_Group& Root() { return *groups_.front(); }

    vazoz_aro::IDC_Group& AddGroup(vazoz_aro::IDC_Group& parent, const intui_layouter::IDC_LayoutParameters& parameters) {
        groups_.push_back(std::make_unique<vazoz_aro::IDC_Group>());
        vazoz_aro::IDC_Group& group = *groups_.back();
        group.SetLayoutParameters(parameters);
        parent.AddChild(group);
        return group;
    }

    FakeGadget& AddLeaf(vazoz_aro::IDC_Group& parent, IDC_Size minimum, IDC_Size preferred, IDC_Size maximum) {
        leaves_.push_back(std::make_unique<FakeGadget>(minimum, preferred, maximum));
        parent.AddChild(*leaves_.back());
        return *leaves_.back();
    }

    // Every group, the root first.
    const std::vector<std::unique_ptr<vazoz_aro::IDC_Group>>& Groups() const { return groups_; }

private:
    std::vector<std::unique_ptr<vazoz_aro::IDC_Group>> groups_;
    std::vector<std::unique_ptr<FakeGadget>> leaves_;
};

// Where the random choices come from: a seeded generator in the property
// tests, the fuzzer's bytes in the fuzz target.
using NextNumber = std::function<std::uint32_t()>;

enum class WeightChoice {
    Whole,  // children 1..4, spaces 0..2: the arrangement fills its group exactly
    Any,    // any float: fractions, negatives, huge values, NaN, infinities
};

namespace detail {

inline float ChildWeight(const NextNumber& next, WeightChoice weights) {
    if (weights == WeightChoice::Whole) return float(1 + next() % 4);
    const std::uint32_t kind = next() % 4;
    if (kind == 0) return std::bit_cast<float>(next());  // raw bits: NaN, infinities, denormals
    if (kind == 1) return -float(next() % 1000) / 100.0f;
    return float(next() % 1000) / 100.0f;
}

inline float SpaceWeight(const NextNumber& next, WeightChoice weights) {
    if (weights == WeightChoice::Whole) return next() % 3 == 0 ? float(next() % 3) : 0.0f;
    return next() % 2 == 0 ? 0.0f : ChildWeight(next, weights);
}

inline intui_layouter::IDC_LayoutParameters RandomParameters(const NextNumber& next, WeightChoice weights) {
    intui_layouter::IDC_LayoutParameters p;
    p.orientation = next() % 2 == 0 ? intui_layouter::IDC_Orientation::Horizontal : intui_layouter::IDC_Orientation::Vertical;
    p.sameWidth = next() % 4 == 0;
    p.startAtPreferred = next() % 4 != 0;
    p.limitCrossMaximum = next() % 4 == 0;
    p.spacing = int(next() % 12);
    p.borderLeft = int(next() % 8);
    p.borderTop = int(next() % 8);
    p.borderRight = int(next() % 8);
    p.borderBottom = int(next() % 8);
    p.gapWeight = SpaceWeight(next, weights);
    p.leadingWeight = SpaceWeight(next, weights);
    p.trailingWeight = SpaceWeight(next, weights);
    p.sizeFlags = (next() % 16) << 8;
    return p;
}

inline IDC_Size RandomSize(const NextNumber& next, int limit) { return {int(next() % limit), int(next() % limit)}; }

inline void FillGroup(LayoutTree& tree, vazoz_aro::IDC_Group& group, const NextNumber& next, WeightChoice weights,
                      int& nodesLeft, int depthLeft) {
    const int children = int(next() % 6);
    for (int i = 0; i < children && nodesLeft > 0; ++i) {
        --nodesLeft;
        vazoz_aro::IDC_GuiInterface* child;
        if (depthLeft > 0 && next() % 3 == 0) {
            vazoz_aro::IDC_Group& inner = tree.AddGroup(group, RandomParameters(next, weights));
            FillGroup(tree, inner, next, weights, nodesLeft, depthLeft - 1);
            child = &inner;
        } else {
            const IDC_Size minimum = RandomSize(next, 60);
            const IDC_Size preferred{minimum.width + int(next() % 80), minimum.height + int(next() % 40)};
            const IDC_Size maximum = next() % 3 == 0 ? IDC_Size{vazoz_aro::kUnlimitedSize, vazoz_aro::kUnlimitedSize}
                                                     : IDC_Size{preferred.width + int(next() % 100), preferred.height + int(next() % 50)};
            FakeGadget& leaf = tree.AddLeaf(group, minimum, preferred, maximum);
            leaf.AskForStretch(next() % 8 == 0);
            child = &leaf;
        }
        group.SetChildWeight(*child, ChildWeight(next, weights));
        group.SetChildAlignment(*child, next() % 32);
        if (next() % 4 == 0) group.SetChildMargins(*child, int(next() % 10), int(next() % 10));
        if (next() % 8 == 0) group.SetChildVisible(*child, false);
        if (next() % 10 == 0) group.SetChildFixedSize(*child, RandomSize(next, 200));
    }
}

}  // namespace detail

// Fills `tree` with up to `maxNodes` nodes below the root, at most `maxDepth`
// groups deep.
inline void BuildRandomTree(LayoutTree& tree, const NextNumber& next, WeightChoice weights, int maxNodes, int maxDepth) {
    tree.Root().SetLayoutParameters(detail::RandomParameters(next, weights));
    int nodesLeft = maxNodes;
    while (nodesLeft > 0 && next() % 4 != 0) detail::FillGroup(tree, tree.Root(), next, weights, nodesLeft, maxDepth);
}

namespace detail {

struct AxisView {
    int IDC_Rect::*nearEdge;
    int IDC_Rect::*farEdge;
    int IDC_Size::*extent;
    int Extent(const IDC_Rect& r) const { return r.*farEdge - r.*nearEdge + 1; }
};

inline constexpr AxisView kWidth{&IDC_Rect::left, &IDC_Rect::right, &IDC_Size::width};
inline constexpr AxisView kHeight{&IDC_Rect::top, &IDC_Rect::bottom, &IDC_Size::height};

inline std::string Describe(const IDC_Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

inline bool Inside(const IDC_Rect& inner, const IDC_Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

inline bool WholeSpaces(const intui_layouter::IDC_LayoutParameters& p) {
    return p.gapWeight == 0.0f && p.leadingWeight == 0.0f && p.trailingWeight == 0.0f;
}

// Whether the last arrangement of the root reached this group: hidden
// children and everything below them keep their old cells.
inline bool Arranged(const vazoz_aro::IDC_Group& group) {
    const vazoz_aro::IDC_GuiGroupInterface* parent = group.Parent();
    if (parent == nullptr) return true;
    const auto& owner = dynamic_cast<const vazoz_aro::IDC_Group&>(*parent);
    const intui_layouter::IDC_ChildItem* item = owner.Children().Find(group);
    return item != nullptr && item->visible && Arranged(owner);
}

inline void CheckGroup(vazoz_aro::IDC_Group& group, const std::string& name, WeightChoice weights,
                       std::vector<std::string>& problems) {
    const auto& p = group.LayoutParameters();
    const bool horizontal = p.orientation == intui_layouter::IDC_Orientation::Horizontal;
    const AxisView& main = horizontal ? kWidth : kHeight;
    const AxisView& cross = horizontal ? kHeight : kWidth;
    const IDC_Rect bounds = group.Layout().CurrentRect();
    const IDC_Rect inner{bounds.left + p.borderLeft, bounds.top + p.borderTop, bounds.right - p.borderRight,
                         bounds.bottom - p.borderBottom};
    auto problem = [&](const std::string& what) { problems.push_back(name + " in " + Describe(bounds) + ": " + what); };

    IDC_Size minimum, maximum;
    group.MinimumSize(minimum);
    group.MaximumSize(maximum);
    const bool room = minimum.width <= bounds.Width() && minimum.height <= bounds.Height() &&
                      (p.sizeFlags & (intui_layouter::kGroupMinWidthZero | intui_layouter::kGroupMinHeightZero)) == 0;
    const intui_layouter::IDC_ChildItem* previous = nullptr;
    const intui_layouter::IDC_ChildItem* last = nullptr;
    int index = 0;
    for (const intui_layouter::IDC_ChildItem& item : group.Children()) {
        const std::string child = "child " + std::to_string(index++) + " cell " + Describe(item.cell);
        if (!item.visible) continue;
        const int extent = main.Extent(item.cell);
        if (extent < item.minimum.*main.extent) problem(child + " is below its minimum");
        if (extent > std::max(item.maximum.*main.extent, item.preferred.*main.extent)) problem(child + " is above its maximum");
        if (item.cell.*cross.nearEdge != inner.*cross.nearEdge || item.cell.*cross.farEdge != inner.*cross.farEdge)
            problem(child + " does not span the inner cross extent");
        if (previous != nullptr && item.cell.*main.nearEdge < previous->cell.*main.farEdge + 1 + p.spacing)
            problem(child + " overlaps the one before or its spacing");
        if (room && weights == WeightChoice::Whole && !Inside(item.cell, inner)) problem(child + " leaves the inner area");

        // The gadget's own rectangle: inside its cell, and no larger than
        // its maximum (or the preferred size that a fixed size or the same
        // width gave it), except across the group when it stretches.
        const IDC_Rect cellInside{item.cell.left + item.marginLeft, item.cell.top + item.marginTop,
                                  item.cell.right - item.marginRight, item.cell.bottom - item.marginBottom};
        IDC_Rect placed;
        IDC_Size limit{vazoz_aro::kUnlimitedSize, vazoz_aro::kUnlimitedSize};
        bool stretches = (item.alignment & intui_layouter::kAlignStretch) != 0 || p.sameWidth;
        if (const auto* leaf = dynamic_cast<const FakeGadget*>(item.gadget)) {
            placed = leaf->Bounds();
            limit = {std::max(leaf->Maximum().width, item.preferred.width - item.marginLeft - item.marginRight),
                     std::max(leaf->Maximum().height, item.preferred.height - item.marginTop - item.marginBottom)};
            stretches = stretches || leaf->WantsStretch();
        } else {
            placed = dynamic_cast<const vazoz_aro::IDC_Group*>(item.gadget)->Layout().CurrentRect();
        }
        if (main.Extent(cellInside) >= 0 && cross.Extent(cellInside) >= 0 && !Inside(placed, cellInside))
            problem(child + " placed at " + Describe(placed) + ", outside its cell");
        if (main.Extent(placed) > limit.*main.extent)
            problem(child + " placed at " + Describe(placed) + ", larger than its maximum along the group");
        if (!stretches && cross.Extent(placed) > limit.*cross.extent)
            problem(child + " placed at " + Describe(placed) + ", larger than its maximum across the group");
        previous = &item;
        last = &item;
    }
    // Cells and spacing fill the group when its children can take the space.
    // (Children of the same width that do not fit shrink to their maxima
    // at once and may leave space: not checked.)
    const bool fillable = room && weights == WeightChoice::Whole && WholeSpaces(p) && !p.sameWidth &&
                          maximum.*main.extent >= main.Extent(bounds) && (p.sizeFlags == 0);
    if (fillable && last != nullptr && last->cell.*main.farEdge != inner.*main.farEdge)
        problem("the last cell " + Describe(last->cell) + " does not end at the inner edge " + std::to_string(inner.*main.farEdge));
}

}  // namespace detail

// Checks every arranged group of the tree: the cells follow each other
// without overlap, at least the spacing apart; each cell lies between its
// child's minimum and maximum along the main axis and spans the inner
// cross extent; each child lies inside its cell within its own maximum
// (unless it stretches). With whole weights and room for the group's
// minimum, the cells lie inside the group, and when moreover no space has a
// weight and the maxima can take the rectangle, the cells and spacing fill
// it exactly. Returns one line per problem.
inline std::vector<std::string> CheckArrangement(const LayoutTree& tree, WeightChoice weights) {
    std::vector<std::string> problems;
    int index = 0;
    for (const auto& group : tree.Groups()) {
        const std::string name = "group " + std::to_string(index++);
        if (detail::Arranged(*group)) detail::CheckGroup(*group, name, weights, problems);
    }
    return problems;
}

}  // namespace intui_test
