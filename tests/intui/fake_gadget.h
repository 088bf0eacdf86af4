// A leaf gadget for layout tests: fixed sizes, an optional failing size
// query, and a record of what the group did to it.
#pragma once

#include "intui/gui_interface.h"

namespace intui_test {

using vazoz_aro::IDC_Rect;
using vazoz_aro::IDC_Size;

// Answers size queries with fixed sizes and can be told to fail them. It records placements, the
// number of queries, enabled, shown and open state, and the size a caller passes into MaximumSize.
class FakeGadget : public vazoz_aro::IDC_GuiInterface {
public:
    // The maximum defaults to unlimited in both directions.
    FakeGadget(IDC_Size minimum, IDC_Size preferred, IDC_Size maximum = {vazoz_aro::kUnlimitedSize, vazoz_aro::kUnlimitedSize})
        : minimum_(minimum), preferred_(preferred), maximum_(maximum) {}

    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    // Every call is counted and the last bounds are kept.
    bool SetBounds(const IDC_Rect& bounds) override {
        bounds_ = bounds;
        ++placements_;
        return true;
    }
    bool MinimumSize(IDC_Size& size) override { return Answer(minimum_, size); }
    bool PreferredSize(IDC_Size& size) override { return Answer(preferred_, size); }
    bool MaximumSize(IDC_Size& size) override {
        // The incoming size is saved before it is overwritten, so tests can check what the caller
        // started from.
        maximumStart_ = size;
        return Answer(maximum_, size);
    }
    bool Open(vazoz_aro::IDC_NativeParent&) override {
        open_ = true;
        return true;
    }
    void Close() override { open_ = false; }
    void SetShown(bool shown) override { shown_ = shown; }
    bool WantsStretch() const override { return stretch_; }

    void SetSizes(IDC_Size minimum, IDC_Size preferred, IDC_Size maximum) {
        minimum_ = minimum;
        preferred_ = preferred;
        maximum_ = maximum;
    }
    void FailQueries(bool fail) { failing_ = fail; }
    void AskForStretch(bool stretch) { stretch_ = stretch; }

    const IDC_Rect& Bounds() const { return bounds_; }
    int Placements() const { return placements_; }
    int Queries() const { return queries_; }
    bool Enabled() const { return enabled_; }
    bool Shown() const { return shown_; }
    bool IsOpen() const { return open_; }
    IDC_Size Maximum() const { return maximum_; }
    IDC_Size MaximumStart() const { return maximumStart_; }

private:
    // Every query is counted, failing ones too. A failing query returns false and leaves size
    // untouched.
    bool Answer(IDC_Size value, IDC_Size& size) {
        ++queries_;
        if (failing_) return false;
        size = value;
        return true;
    }

    IDC_Size minimum_;
    IDC_Size preferred_;
    IDC_Size maximum_;
    IDC_Rect bounds_;
    bool failing_ = false;
    bool stretch_ = false;
    bool enabled_ = true;
    bool shown_ = false;
    bool open_ = false;
    int placements_ = 0;
    int queries_ = 0;
    IDC_Size maximumStart_;
};

}  // namespace intui_test
