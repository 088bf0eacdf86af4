// A read-only multi-line text field (the agreement text, the job listing):
// scrolls when the text is longer than the field, fills its cell.
#pragma once

#include "intui/win32/native_gadget.h"

namespace intui::win32 {

class MultilineTextGadget : public NativeGadget {
public:
    using NativeGadget::NativeGadget;
    bool MinimumSize(vazoz_aro::IDC_Size& size) override;
    bool PreferredSize(vazoz_aro::IDC_Size& size) override;
    bool MaximumSize(vazoz_aro::IDC_Size& size) override;
    bool WantsStretch() const override { return true; }

protected:
    HWND CreateWindowIn(HWND parent) override;
    std::wstring WindowText() const override;
};

}  // namespace intui::win32
