#include "intui/win32/process_bar_gad.h"

namespace main_ns {

T_ProcessBarGad::T_ProcessBarGad() {
    intui_layouter::IDC_LayoutParameters column;
    column.spacing = 4;
    SetLayoutParameters(column);
    AddChild(step_);
    AddChild(bar_);
    // The step line spans the panel: its text changes while the panel is
    // shown, without a new layout.
    SetChildAlignment(step_, intui_layouter::kAlignAllSides);
    SetChildWeight(step_, 0.0f);
}

bool T_ProcessBarGad::SetText(std::string_view text, int which, support::SourceEncoding encoding) {
    if (which == 0) SetStep(text, encoding);
    return true;
}

void T_ProcessBarGad::SetValue(double value) {
    constexpr double kHiddenBelow = -0.01;
    const bool shown = value >= kHiddenBelow;
    bar_.SetValue(shown ? static_cast<float>(value) : 0.0f);
    bar_.SetShown(shown);
}

}  // namespace main_ns
