// A one-line edit field; what the person types becomes the gadget's text.
#pragma once

#include "intui/win32/native_gadget.h"

namespace intui::win32 {

class LineEditGadget : public NativeGadget {
public:
    using NativeGadget::NativeGadget;
    bool MinimumSize(vazoz_aro::IDC_Size& size) override;
    bool PreferredSize(vazoz_aro::IDC_Size& size) override;
    bool MaximumSize(vazoz_aro::IDC_Size& size) override;
    void OnCommand(int notification) override;

protected:
    HWND CreateWindowIn(HWND parent) override;
};

}  // namespace intui::win32
