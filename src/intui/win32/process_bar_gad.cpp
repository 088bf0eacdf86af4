#include "intui/win32/process_bar_gad.h"

namespace main_ns {

T_ProcessBarGad::T_ProcessBarGad() {
    intui_layouter::IDC_LayoutParameters column;
    column.spacing = 4;
    SetLayoutParameters(column);
    AddChild(step_);
    AddChild(bar_);
    SetChildAlignment(step_, intui_layouter::kAlignLeft | intui_layouter::kAlignTop);
    SetChildWeight(step_, 0.0f);
}

}  // namespace main_ns
