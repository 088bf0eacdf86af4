// A static text. The text is data (a path "C:\R&D" shows as it is), so
// '&' marks no mnemonic. A long text wraps into lines.
#pragma once

#include "intui/win32/native_gadget.h"

namespace intui::win32 {

class TextGadget : public NativeGadget {
public:
    using NativeGadget::NativeGadget;
    bool MinimumSize(vazoz_aro::IDC_Size& size) override;
    bool PreferredSize(vazoz_aro::IDC_Size& size) override;
    bool MaximumSize(vazoz_aro::IDC_Size& size) override;

protected:
    HWND CreateWindowIn(HWND parent) override;
};

}  // namespace intui::win32
