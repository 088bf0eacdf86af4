// The group gadget that pages and panels hold their gadgets in: a group
// with the horizontal/vertical layout method (vertical by default).
#pragma once

#include "intui/gui_layout_group.h"
#include "intui/layout_method_hv.h"

namespace vazoz_aro {

class IDC_Group : public IDC_GuiLayoutGroup<intui_layouter::IDC_LayoutMethod_HV> {
public:
    using IDC_GuiLayoutGroup::IDC_GuiLayoutGroup;
};

}  // namespace vazoz_aro
