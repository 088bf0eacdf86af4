/*
 * Sizes a push button from its label, turns a click into the gadget's notification, and keeps the
 * native default-button style in step with the gadget's flag. The flag set before the window
 * exists is applied when it is created.
 */
#include "intui/win32/button_gadget.h"

#include <algorithm>

namespace intui::win32 {

bool ButtonGadget::MinimumSize(vazoz_aro::IDC_Size& size) {
    const vazoz_aro::IDC_Size text = TextExtent(true);
    // The label measured with its mnemonic, plus padding, but never under 75 × 23 scaled: with
    // Scaled(16) taken as 16, a 40-wide label gives 75 and a 90-wide one 106.
    size = {std::max(text.width + Scaled(16), Scaled(75)), std::max(text.height + Scaled(8), Scaled(23))};
    return true;
}

bool ButtonGadget::PreferredSize(vazoz_aro::IDC_Size& size) { return MinimumSize(size); }

bool ButtonGadget::MaximumSize(vazoz_aro::IDC_Size& size) { return MinimumSize(size); }

void ButtonGadget::OnCommand(int notification) {
    if (notification == BN_CLICKED) Notify();
}

void ButtonGadget::SetDefault(bool isDefault) {
    default_ = isDefault;
    if (Handle() != nullptr) ::SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool ButtonGadget::Press() {
    // A press only counts when a person could click the button.
    if (!Enabled() || !Shown() || Handle() == nullptr || !::IsWindowVisible(Handle())) return false;
    Notify();
    return true;
}

HWND ButtonGadget::CreateWindowIn(HWND parent) {
    return ChildWindow(parent, L"BUTTON", WS_TABSTOP | (default_ ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
}

}  // namespace intui::win32
