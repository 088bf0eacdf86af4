// The progress bar: an owner-drawn window of the toolkit's own class,
// showing a value from 0 to 1 with its label and percentage. Its window
// text is the same text ("37 %"), for screen readers and tests.
#pragma once

#include "intui/win32/native_gadget.h"

namespace intui::win32 {

class ProgressBarGadget : public NativeGadget {
public:
    using NativeGadget::NativeGadget;
    bool MinimumSize(vazoz_aro::IDC_Size& size) override;
    bool PreferredSize(vazoz_aro::IDC_Size& size) override;
    bool MaximumSize(vazoz_aro::IDC_Size& size) override;
    bool WantsStretch() const override { return true; }

    void SetValue(double value);
    void SetShowPercent(bool show);
    void SetShowLabel(bool show);

protected:
    HWND CreateWindowIn(HWND parent) override;
    std::wstring WindowText() const override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;
    void Refresh();

    double value_ = 0.0;
    bool showPercent_ = true;
    bool showLabel_ = true;
};

}  // namespace intui::win32
