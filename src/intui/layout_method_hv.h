// The horizontal/vertical layout method: a group lines its visible children
// up along one axis, measures itself from them, and shares a rectangle out
// between the children, the gaps and the space before and after them by
// weights, clamping every child to its limits and aligning it in its cell.
#pragma once

#include "intui/child_item.h"
#include "intui/geometry.h"

namespace intui_layouter {

enum class IDC_Orientation : int { Horizontal = 0, Vertical = 1 };
enum class IDC_SizeKind : int { Minimum, Preferred, Maximum };
const char* OrientationName(IDC_Orientation orientation);
const char* SizeKindName(IDC_SizeKind kind);

// Group size flags.
inline constexpr unsigned kGroupMaxWidthUnlimited = 0x100;
inline constexpr unsigned kGroupMinWidthZero = 0x200;
inline constexpr unsigned kGroupMaxHeightUnlimited = 0x400;
inline constexpr unsigned kGroupMinHeightZero = 0x800;

// Weights above this are taken as this, negative ones (and NaN) as 0, so
// that every share fits its integer and every pass ends.
inline constexpr float kMaxWeight = 1000.0f;

struct IDC_LayoutParameters {
    IDC_Orientation orientation = IDC_Orientation::Vertical;
    bool sameWidth = false;
    bool startAtPreferred = true;
    bool limitCrossMaximum = false;
    int spacing = 0;
    int borderLeft = 0;
    int borderTop = 0;
    int borderRight = 0;
    int borderBottom = 0;
    float gapWeight = 0.0f;
    float leadingWeight = 0.0f;
    float trailingWeight = 0.0f;
    unsigned sizeFlags = 0;
};

class IDC_LayoutMethod_HV {
public:
    // Changing a parameter that the measurement depends on (same width)
    // needs ClearMeasured; the group's setters do both.
    IDC_LayoutParameters& Parameters() { return parameters_; }
    const IDC_LayoutParameters& Parameters() const { return parameters_; }
    bool Measured() const { return measured_; }
    void ClearMeasured() { measured_ = false; }
    const vazoz_aro::IDC_Rect& CurrentRect() const { return current_; }
    // Spacing, borders, margins and fixed sizes are pixels at 96 DPI; the
    // arrangement scales them to the window's DPI.
    void SetDpi(int dpi) {
        if (dpi != dpi_) measured_ = false;
        dpi_ = dpi > 0 ? dpi : vazoz_aro::kDesignDpi;
    }
    int Dpi() const { return dpi_; }

    // Measures the visible children unless they are measured already;
    // false when a gadget could not tell one of its sizes.
    bool MeasureChildren(IDC_ChildList& children);
    // The group's own size of one kind, borders, spacing and flags applied.
    bool GroupSize(IDC_ChildList& children, IDC_SizeKind kind, vazoz_aro::IDC_Size& size);
    // Arranges the children into `bounds` and gives each gadget its
    // rectangle; false when measuring or placing a child failed.
    bool Arrange(IDC_ChildList& children, const vazoz_aro::IDC_Rect& bounds);

private:
    IDC_LayoutParameters parameters_;
    bool measured_ = false;
    int dpi_ = vazoz_aro::kDesignDpi;
    vazoz_aro::IDC_Rect current_;
};

}  // namespace intui_layouter
