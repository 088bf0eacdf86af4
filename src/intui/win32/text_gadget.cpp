#include "intui/win32/text_gadget.h"

namespace intui::win32 {

bool TextGadget::MinimumSize(vazoz_aro::IDC_Size& size) {
    size = TextExtent(false);
    return true;
}

bool TextGadget::PreferredSize(vazoz_aro::IDC_Size& size) { return MinimumSize(size); }

bool TextGadget::MaximumSize(vazoz_aro::IDC_Size& size) {
    size.height = TextExtent(false).height;
    return true;
}

HWND TextGadget::CreateWindowIn(HWND parent) { return ChildWindow(parent, L"STATIC", SS_LEFT | SS_NOPREFIX); }

}  // namespace intui::win32
