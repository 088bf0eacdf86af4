// A check box: its label, its ticked state, and a callback on every toggle.
#pragma once

#include "intui/win32/native_gadget.h"

namespace intui::win32 {

class CheckBoxGadget : public NativeGadget {
public:
    using NativeGadget::NativeGadget;
    bool MinimumSize(vazoz_aro::IDC_Size& size) override;
    bool PreferredSize(vazoz_aro::IDC_Size& size) override;
    bool MaximumSize(vazoz_aro::IDC_Size& size) override;
    void OnCommand(int notification) override;

    void SetChecked(bool checked);
    bool Checked() const { return checked_; }

protected:
    HWND CreateWindowIn(HWND parent) override;

private:
    bool checked_ = false;
};

}  // namespace intui::win32
