#include "intui/layout_method_hv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace intui_layouter {

using vazoz_aro::IDC_Rect;
using vazoz_aro::IDC_Size;
using vazoz_aro::kUnlimitedSize;

namespace {

// Coordinates handed in are kept within this, so that no sum of positions,
// sizes and spacings can overflow.
constexpr int kCoordinateLimit = 1 << 24;

// One axis of a group: the size field and the two rectangle edges along
// it, with the alignment bits of the near and the far edge.
struct Axis {
    int IDC_Size::*extent;
    int IDC_Rect::*nearEdge;
    int IDC_Rect::*farEdge;
    unsigned nearBit;
    unsigned farBit;

    int Extent(const IDC_Rect& rect) const { return rect.*farEdge - rect.*nearEdge + 1; }
    void Move(IDC_Rect& rect, long long by) const {
        rect.*nearEdge += static_cast<int>(by);
        rect.*farEdge += static_cast<int>(by);
    }
};

constexpr Axis kHorizontal{&IDC_Size::width, &IDC_Rect::left, &IDC_Rect::right, kAlignLeft, kAlignRight};
constexpr Axis kVertical{&IDC_Size::height, &IDC_Rect::top, &IDC_Rect::bottom, kAlignTop, kAlignBottom};

const Axis& MainAxis(IDC_Orientation orientation) {
    return orientation == IDC_Orientation::Horizontal ? kHorizontal : kVertical;
}

const Axis& CrossAxis(IDC_Orientation orientation) {
    return orientation == IDC_Orientation::Horizontal ? kVertical : kHorizontal;
}

int UsableSize(int size) { return std::clamp(size, 0, kUnlimitedSize); }

// A pixel constant of the design at the window's DPI, within 0..4000.
int UsablePixels(int pixels, int dpi) { return UsableSize(vazoz_aro::ScalePixels(UsableSize(pixels), dpi)); }

float UsableWeight(float weight) { return weight > 0.0f ? std::min(weight, kMaxWeight) : 0.0f; }

long long Trunc(double value) { return static_cast<long long>(value); }

IDC_LayoutParameters Usable(const IDC_LayoutParameters& given, int dpi) {
    IDC_LayoutParameters p = given;
    if (p.orientation != IDC_Orientation::Horizontal) p.orientation = IDC_Orientation::Vertical;
    p.spacing = UsablePixels(p.spacing, dpi);
    p.borderLeft = UsablePixels(p.borderLeft, dpi);
    p.borderTop = UsablePixels(p.borderTop, dpi);
    p.borderRight = UsablePixels(p.borderRight, dpi);
    p.borderBottom = UsablePixels(p.borderBottom, dpi);
    p.gapWeight = UsableWeight(p.gapWeight);
    p.leadingWeight = UsableWeight(p.leadingWeight);
    p.trailingWeight = UsableWeight(p.trailingWeight);
    return p;
}

// The item's margins as a rectangle's four sides at the DPI, each within 0..4000.
IDC_Rect Margins(const IDC_ChildItem& item, int dpi) {
    return {UsablePixels(item.marginLeft, dpi), UsablePixels(item.marginTop, dpi), UsablePixels(item.marginRight, dpi),
            UsablePixels(item.marginBottom, dpi)};
}

IDC_Size Grown(IDC_Size size, const IDC_Rect& margins) {
    return {UsableSize(size.width) + margins.left + margins.right,
            UsableSize(size.height) + margins.top + margins.bottom};
}

IDC_Size AtLeast(IDC_Size size, IDC_Size floor) {
    return {std::max(size.width, floor.width), std::max(size.height, floor.height)};
}

const IDC_Size& SizeOfKind(const IDC_ChildItem& item, IDC_SizeKind kind) {
    switch (kind) {
        case IDC_SizeKind::Minimum: return item.minimum;
        case IDC_SizeKind::Preferred: return item.preferred;
        case IDC_SizeKind::Maximum: break;
    }
    return item.maximum;
}

int Bounded(long long value) { return static_cast<int>(std::clamp<long long>(value, -kCoordinateLimit, kCoordinateLimit)); }

IDC_Rect UsableRect(const IDC_Rect& rect) {
    return {Bounded(rect.left), Bounded(rect.top), Bounded(rect.right), Bounded(rect.bottom)};
}

// The state of one arrangement.
class Arrangement {
public:
    Arrangement(IDC_ChildList& children, const IDC_LayoutParameters& p, int dpi)
        : children_(children), p_(p), dpi_(dpi), main_(MainAxis(p.orientation)), cross_(CrossAxis(p.orientation)) {}

    // Every visible child gets a cell of its start size along the main
    // axis and the whole inner extent across it.
    void MakeCells(const IDC_Rect& bounds) {
        const IDC_Rect inner{bounds.left + p_.borderLeft, bounds.top + p_.borderTop, bounds.right - p_.borderRight,
                             bounds.bottom - p_.borderBottom};
        long long next = inner.*main_.nearEdge;
        long long used = 0;
        for (IDC_ChildItem& item : children_) {
            if (!item.visible) continue;
            const int start = (p_.startAtPreferred ? item.preferred : item.minimum).*main_.extent;
            item.cell.*main_.nearEdge = static_cast<int>(next);
            item.cell.*main_.farEdge = static_cast<int>(next + start - 1);
            item.cell.*cross_.nearEdge = inner.*cross_.nearEdge;
            item.cell.*cross_.farEdge = inner.*cross_.farEdge;
            used += (count_ > 0 ? p_.spacing : 0) + start;
            next += start + p_.spacing;
            ++count_;
            weightSum_ += UsableWeight(item.weight);
        }
        free_ = main_.Extent(inner) - used;
    }

    // Gives free space to the space before the first child, after the last
    // and between children, by their weights against the children's sum S.
    // The shares never add up to more than the free space: a weight sum
    // truncated below its fraction would otherwise push cells out of the
    // group. The second sharing, after the children took what they could,
    // leaves the children's weights out.
    void ShareToSpaces(bool countChildren) {
        const double childWeights = countChildren ? weightSum_ : 0.0;
        if (free_ <= 0 || count_ == 0) return;
        const long long w =
            Trunc((count_ - 1) * double(p_.gapWeight) + childWeights + p_.leadingWeight + p_.trailingWeight);
        if (w <= 0) return;
        const long long lead = std::min(free_, Trunc(p_.leadingWeight * double(free_) / double(w)));
        long long budget = free_ - lead;
        long long offset = lead;
        long long carry = 0;
        long long gaps = 0;
        int index = 0;
        for (IDC_ChildItem& item : children_) {
            if (!item.visible) continue;
            main_.Move(item.cell, offset);
            const long long share = Trunc(double(free_) * p_.gapWeight) + carry;
            carry = share % w;
            if (++index < count_) {
                const long long gap = std::min(share / w, budget);
                offset += gap;
                gaps += gap;
                budget -= gap;
            }
        }
        const long long trail = std::min(budget, Trunc(p_.trailingWeight * double(free_) / double(w)));
        free_ -= lead + trail + gaps;
    }

    void ResizeChildren() {
        if (p_.sameWidth && free_ >= 0) {
            free_ -= ResizePass(Bound::Preferred);
            // Children started at their minimum may not fit at their
            // preferred size: then they shrink again as far as they must.
            if (free_ < 0) free_ -= ResizePass(Bound::Minimum);
            return;
        }
        if (p_.startAtPreferred) free_ -= ResizePass(Bound::Preferred);
        free_ -= ResizePass(Bound::Minimum);
    }

    bool PlaceChildren() {
        bool placed = true;
        for (IDC_ChildItem& item : children_) {
            if (item.visible && !Place(item)) placed = false;
        }
        return placed;
    }

private:
    enum class Bound { Preferred, Minimum };

    // Grows (or shrinks) the children by their weights until the free space
    // at the start is used, each between its bound and its maximum. A
    // preferred-bound pass repeats while space is left, a minimum-bound
    // pass while too much is used. Returns the space used.
    long long ResizePass(Bound bound) {
        const long long target = free_;
        long long used = 0;
        long long w = Trunc(weightSum_);
        for (;;) {
            const long long remaining = target - used;
            if (w == 0) w = 1;
            long long carry = 0;
            long long moved = 0;
            double changedWeight = 0.0;
            for (IDC_ChildItem& item : children_) {
                if (!item.visible) continue;
                main_.Move(item.cell, moved);
                const float weight = UsableWeight(item.weight);
                const long long share = Trunc(double(remaining) * weight) + carry;
                carry = share % w;
                const long long size = main_.Extent(item.cell);
                const long long lower = (bound == Bound::Preferred ? item.preferred : item.minimum).*main_.extent;
                long long grown = size + share / w;
                // A share never takes more than the pass has left: with a
                // truncated weight sum the shares could add up to more.
                if (remaining > 0) grown = std::min(grown, size + (target - used));
                const long long newSize = std::max<long long>(std::min<long long>(grown, item.maximum.*main_.extent), lower);
                const long long delta = newSize - size;
                item.cell.*main_.farEdge += static_cast<int>(delta);
                used += delta;
                moved += delta;
                if (delta != 0) changedWeight += weight;
            }
            if (changedWeight < 1.0) break;
            w = Trunc(changedWeight);
            if (!PassGoesOn(bound, used, target)) break;
        }
        if (used != target) used += SettleRest(bound, target - used);
        return used;
    }

    static bool PassGoesOn(Bound bound, long long used, long long target) {
        return bound == Bound::Preferred ? used < target : used > target;
    }

    // The weighted repetitions can stop with space still to give or take:
    // the carried remainder lands on a child at its limit, the weights add
    // up to less than 1, or a minimum-bound pass that grew its children
    // does not repeat. The rest goes, in even steps, to the children of
    // positive weight that can still move, so that the children fit
    // whenever they can, and take the space up to their maxima.
    long long SettleRest(Bound bound, long long rest) {
        long long settled = 0;
        for (;;) {
            const long long left = rest - settled;
            long long movable = 0;
            for (const IDC_ChildItem& item : children_) {
                if (item.visible && UsableWeight(item.weight) > 0.0f && Room(item, bound, left) != 0) ++movable;
            }
            if (left == 0 || movable == 0) return settled;
            const long long step = std::max<long long>(1, std::llabs(left) / movable);
            long long moved = 0;
            for (IDC_ChildItem& item : children_) {
                if (!item.visible) continue;
                main_.Move(item.cell, moved);
                if (UsableWeight(item.weight) <= 0.0f) continue;
                const long long room = Room(item, bound, rest - settled);
                const long long delta = left > 0 ? std::min({step, room, rest - settled})
                                                 : std::max({-step, room, rest - settled});
                item.cell.*main_.farEdge += static_cast<int>(delta);
                settled += delta;
                moved += delta;
            }
        }
    }

    // How far a child can still grow (positive `direction`, up to its
    // maximum) or shrink (down to the pass's lower bound).
    long long Room(const IDC_ChildItem& item, Bound bound, long long direction) const {
        const long long size = main_.Extent(item.cell);
        if (direction > 0) return std::max<long long>(0, item.maximum.*main_.extent - size);
        const long long lower = (bound == Bound::Preferred ? item.preferred : item.minimum).*main_.extent;
        return std::min<long long>(0, lower - size);
    }

    bool Place(const IDC_ChildItem& item) const {
        const IDC_Rect margins = Margins(item, dpi_);
        IDC_Rect rect{item.cell.left + margins.left, item.cell.top + margins.top, item.cell.right - margins.right,
                      item.cell.bottom - margins.bottom};
        const bool stretch = (item.alignment & kAlignStretch) != 0 || p_.sameWidth || item.gadget->WantsStretch();
        unsigned alignment = item.alignment;
        if (stretch) alignment |= cross_.nearBit | cross_.farBit;
        const IDC_Size extra{margins.left + margins.right, margins.top + margins.bottom};
        for (const Axis* axis : {&kHorizontal, &kVertical}) {
            // The measured sizes include the margins; the rectangle does not.
            const int preferred = item.preferred.*axis->extent - extra.*axis->extent;
            const int maximum = item.maximum.*axis->extent - extra.*axis->extent;
            AlignAlong(*axis, alignment, stretch, preferred, maximum, rect);
        }
        return item.gadget->SetBounds(rect);
    }

    // Shrinks `rect` along one axis to the child's size, keeping the edges
    // its alignment names. A centred child gets the odd pixel of the slack
    // after it, so that it is exactly its size.
    static void AlignAlong(const Axis& axis, unsigned alignment, bool stretch, int preferred, int maximum,
                           IDC_Rect& rect) {
        const int extent = axis.Extent(rect);
        const int toPreferred = std::max(0, extent - preferred);
        const int toMaximum = std::max(0, extent - maximum);
        const bool nearBit = (alignment & axis.nearBit) != 0;
        const bool farBit = (alignment & axis.farBit) != 0;
        if (nearBit && farBit) {
            if (!stretch) Centre(axis, toMaximum, rect);
        } else if (nearBit) {
            rect.*axis.farEdge -= toPreferred;
        } else if (farBit) {
            rect.*axis.nearEdge += toPreferred;
        } else {
            Centre(axis, toPreferred, rect);
        }
    }

    static void Centre(const Axis& axis, int slack, IDC_Rect& rect) {
        rect.*axis.nearEdge += slack / 2;
        rect.*axis.farEdge -= slack - slack / 2;
    }

    IDC_ChildList& children_;
    const IDC_LayoutParameters& p_;
    int dpi_;
    const Axis& main_;
    const Axis& cross_;
    int count_ = 0;
    double weightSum_ = 0.0;
    long long free_ = 0;
};

}  // namespace

const char* OrientationName(IDC_Orientation orientation) {
    return orientation == IDC_Orientation::Horizontal ? "horizontal" : "vertical";
}

const char* SizeKindName(IDC_SizeKind kind) {
    switch (kind) {
        case IDC_SizeKind::Minimum: return "minimum";
        case IDC_SizeKind::Preferred: return "preferred";
        case IDC_SizeKind::Maximum: return "maximum";
    }
    return "unknown size kind";
}

bool IDC_LayoutMethod_HV::MeasureChildren(IDC_ChildList& children) {
    if (measured_) return true;
    int widest = 0;
    for (IDC_ChildItem& item : children) {
        if (!item.visible) continue;
        IDC_Size minimum;
        IDC_Size preferred;
        IDC_Size maximum{kUnlimitedSize, kUnlimitedSize};
        if (!item.gadget->MinimumSize(minimum)) return false;
        if (item.fixedSize) {
            preferred = {UsablePixels(item.fixedSize->width, dpi_), UsablePixels(item.fixedSize->height, dpi_)};
        } else if (!item.gadget->PreferredSize(preferred)) {
            return false;
        }
        if (!item.gadget->MaximumSize(maximum)) return false;
        const IDC_Rect margins = Margins(item, dpi_);
        item.minimum = Grown(minimum, margins);
        item.preferred = AtLeast(Grown(preferred, margins), item.minimum);
        item.maximum = AtLeast(Grown(maximum, margins), item.preferred);
        widest = std::max(widest, item.preferred.width);
    }
    if (parameters_.sameWidth) {
        for (IDC_ChildItem& item : children) {
            if (item.visible) item.preferred.width = widest;
        }
    }
    measured_ = true;
    return true;
}

bool IDC_LayoutMethod_HV::GroupSize(IDC_ChildList& children, IDC_SizeKind kind, IDC_Size& size) {
    if (!MeasureChildren(children)) return false;
    const IDC_LayoutParameters p = Usable(parameters_, dpi_);
    const Axis& main = MainAxis(p.orientation);
    const Axis& cross = CrossAxis(p.orientation);
    const unsigned fillBits = cross.nearBit | cross.farBit;
    long long mainSum = 0;
    int crossMax = 0;
    int count = 0;
    bool anyFiller = false;
    int fillerCross = kUnlimitedSize;
    for (const IDC_ChildItem& item : children) {
        if (!item.visible) continue;
        const IDC_Size& childSize = SizeOfKind(item, kind);
        mainSum += childSize.*main.extent;
        crossMax = std::max(crossMax, childSize.*cross.extent);
        ++count;
        if ((item.alignment & fillBits) == fillBits) {
            anyFiller = true;
            const int filler = item.maximum.*cross.extent;
            if (filler > 0) fillerCross = std::min(fillerCross, filler);
        }
    }
    if (p.limitCrossMaximum && kind == IDC_SizeKind::Maximum && anyFiller) crossMax = fillerCross;
    if (count > 1) mainSum += static_cast<long long>(p.spacing) * (count - 1);
    IDC_Size result;
    result.*main.extent = Bounded(mainSum);
    result.*cross.extent = crossMax;
    result.width += p.borderLeft + p.borderRight;
    result.height += p.borderTop + p.borderBottom;
    if (kind == IDC_SizeKind::Minimum) {
        if (p.sizeFlags & kGroupMinWidthZero) result.width = 0;
        if (p.sizeFlags & kGroupMinHeightZero) result.height = 0;
    } else if (kind == IDC_SizeKind::Maximum) {
        if (p.sizeFlags & kGroupMaxWidthUnlimited) result.width = kUnlimitedSize;
        if (p.sizeFlags & kGroupMaxHeightUnlimited) result.height = kUnlimitedSize;
    }
    size = result;
    return true;
}

bool IDC_LayoutMethod_HV::Arrange(IDC_ChildList& children, const IDC_Rect& bounds) {
    if (!MeasureChildren(children)) return false;
    current_ = UsableRect(bounds);
    const IDC_LayoutParameters p = Usable(parameters_, dpi_);
    Arrangement arrangement(children, p, dpi_);
    arrangement.MakeCells(current_);
    arrangement.ShareToSpaces(true);
    arrangement.ResizeChildren();
    arrangement.ShareToSpaces(false);
    return arrangement.PlaceChildren();
}

}  // namespace intui_layouter
