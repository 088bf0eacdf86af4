#include "intui/win32/check_box_gadget.h"

#include <algorithm>

namespace intui::win32 {

bool CheckBoxGadget::MinimumSize(vazoz_aro::IDC_Size& size) {
    const vazoz_aro::IDC_Size text = TextExtent(true);
    size = {text.width + Scaled(24), std::max(text.height, Scaled(17))};
    return true;
}

bool CheckBoxGadget::PreferredSize(vazoz_aro::IDC_Size& size) { return MinimumSize(size); }

bool CheckBoxGadget::MaximumSize(vazoz_aro::IDC_Size& size) {
    vazoz_aro::IDC_Size minimum;
    MinimumSize(minimum);
    size.height = minimum.height;
    return true;
}

void CheckBoxGadget::OnCommand(int notification) {
    if (notification != BN_CLICKED) return;
    checked_ = ::SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    Notify();
}

void CheckBoxGadget::SetChecked(bool checked) {
    checked_ = checked;
    if (Handle() != nullptr) ::SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Multi-line: a label with a line break (a host's label names its editor on
// a second line) shows as two lines, as it is measured, not as a glyph.
HWND CheckBoxGadget::CreateWindowIn(HWND parent) {
    HWND window = ChildWindow(parent, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE);
    if (window != nullptr) ::SendMessageW(window, BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
    return window;
}

}  // namespace intui::win32
