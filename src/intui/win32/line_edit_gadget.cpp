/*
 * Sizes a one-line edit field and copies each edit into the gadget's text before notifying.
 */
#include "intui/win32/line_edit_gadget.h"

#include <algorithm>

namespace intui::win32 {

bool LineEditGadget::MinimumSize(vazoz_aro::IDC_Size& size) {
    // Height is one text line plus padding, at least 23 scaled.
    size = {Scaled(120), std::max(TextExtent(false).height + Scaled(8), Scaled(23))};
    return true;
}

bool LineEditGadget::PreferredSize(vazoz_aro::IDC_Size& size) {
    MinimumSize(size);
    // The same height, only wider.
    size.width = Scaled(300);
    return true;
}

bool LineEditGadget::MaximumSize(vazoz_aro::IDC_Size& size) {
    vazoz_aro::IDC_Size minimum;
    MinimumSize(minimum);
    // The width is left as the caller passed it; only the height is capped.
    size.height = minimum.height;
    return true;
}

void LineEditGadget::OnCommand(int notification) {
    if (notification != EN_CHANGE) return;
    // The text is read first so the callback sees what was typed.
    TakeTextFromWindow();
    Notify();
}

HWND LineEditGadget::CreateWindowIn(HWND parent) {
    return ChildWindow(parent, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
}

}  // namespace intui::win32
