// A push button: its label may carry a mnemonic ("&Next"); a click calls
// the callback with the button's id. The default button is the one Enter
// presses.
#pragma once

#include "intui/win32/native_gadget.h"

namespace intui::win32 {

class ButtonGadget : public NativeGadget {
public:
    using NativeGadget::NativeGadget;
    bool MinimumSize(vazoz_aro::IDC_Size& size) override;
    bool PreferredSize(vazoz_aro::IDC_Size& size) override;
    bool MaximumSize(vazoz_aro::IDC_Size& size) override;
    void OnCommand(int notification) override;

    void SetDefault(bool isDefault);
    // Presses the button as a click does, unless it is hidden or disabled.
    bool Press();

protected:
    HWND CreateWindowIn(HWND parent) override;

private:
    bool default_ = false;
};

}  // namespace intui::win32
