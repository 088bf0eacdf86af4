/*
 * Draws a progress bar in a window class of its own and paints the whole bar itself. SetValue and
 * the two show flags store state and call Refresh, which hands the new text to the window through
 * ShowText and asks for a repaint. Paint is reached from WM_PAINT through Procedure: it draws the
 * frame, then the filled part scaled by the value, then centres WindowText over both. The sizes
 * follow the font's text height, so the text line fits inside the bar.
 */
#include "intui/win32/progress_bar_gadget.h"

#include <algorithm>
#include <cmath>

#include <vssym32.h>

#include "intui/gadget_texts.h"
#include "intui/win32/theme.h"
#include "intui/win32/window_classes.h"
#include "support/win32/wide.h"

namespace intui::win32 {

bool ProgressBarGadget::MinimumSize(vazoz_aro::IDC_Size& size) {
    // If Scaled(20) is 20, Scaled(4) is 4 and the text is 24 high, the height is max(20, 28) = 28.
    size = {Scaled(120), std::max(Scaled(20), TextExtent(false).height + Scaled(4))};
    return true;
}

bool ProgressBarGadget::PreferredSize(vazoz_aro::IDC_Size& size) {
    MinimumSize(size);
    // Only the width grows; the height stays at the minimum.
    size.width = Scaled(360);
    return true;
}

bool ProgressBarGadget::MaximumSize(vazoz_aro::IDC_Size& size) {
    vazoz_aro::IDC_Size minimum;
    MinimumSize(minimum);
    // Only the height is pinned to the minimum; the width is left as the caller set it, so the bar
    // can stretch sideways.
    size.height = minimum.height;
    return true;
}

void ProgressBarGadget::SetValue(double value) {
    // NaN would pass through clamp, since every comparison with it is false, so it is mapped to 0
    // first; 1.7 becomes 1 and -0.2 becomes 0.
    value_ = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    Refresh();
}

void ProgressBarGadget::SetShowPercent(bool show) {
    showPercent_ = show;
    Refresh();
}

void ProgressBarGadget::SetShowLabel(bool show) {
    showLabel_ = show;
    Refresh();
}

void ProgressBarGadget::Refresh() {
    ShowText();
    // Before the window exists, only the stored state changes; FALSE skips erasing, because Paint
    // covers the whole client area.
    if (Handle() != nullptr) ::InvalidateRect(Handle(), nullptr, FALSE);
}

std::wstring ProgressBarGadget::WindowText() const {
    return support::win32::Wide(vazoz_aro::ProgressText(value_, Text(), showPercent_, showLabel_));
}

HWND ProgressBarGadget::CreateWindowIn(HWND parent) {
    // The class is registered with Procedure as its window procedure; an empty name means the
    // class is not available.
    const std::wstring& className = EnsureWindowClass(vazoz_aro::IDC_WindowClass::ProcessBar, &Procedure);
    if (className.empty()) return nullptr;
    return ChildWindow(parent, className.c_str(), 0);
}

LRESULT CALLBACK ProgressBarGadget::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        // The cast skips windows with no gadget or with a gadget of another type, but BeginPaint
        // and EndPaint still run so the update region is cleared.
        if (const auto* bar = dynamic_cast<const ProgressBarGadget*>(FromHandle(window))) bar->Paint(dc);
        ::EndPaint(window, &paint);
        return 0;
    }
    // Reporting the background as erased stops flicker; Paint fills everything.
    if (message == WM_ERASEBKGND) return 1;
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The bar in the visual style when one is in use, else in the classic look:
// a sunken frame, the done part in the selection colour, the text centred.
void ProgressBarGadget::Paint(HDC dc) const {
    RECT whole;
    ::GetClientRect(Handle(), &whole);
    RECT done = whole;
    const ThemeLibrary& theme = ThemeLibrary::Get();
    // A null handle, from an inactive style or a failed open, falls back to the classic drawing
    // below.
    HTHEME data = theme.Active() ? theme.Functions().OpenThemeData(Handle(), L"PROGRESS") : nullptr;
    if (data != nullptr) {
        const ThemeFunctions& f = theme.Functions();
        f.DrawThemeBackground(data, dc, PP_BAR, 0, &whole, nullptr);
        // The chunk is drawn inside the bar's content rectangle, not over its border.
        f.GetThemeBackgroundContentRect(data, dc, PP_BAR, 0, &whole, &done);
        // The filled width is rounded: a 200-pixel content width at 0.374 gives lround(74.8) = 75
        // pixels.
        done.right = done.left + static_cast<LONG>(std::lround((done.right - done.left) * value_));
        if (done.right > done.left) f.DrawThemeBackground(data, dc, PP_CHUNK, 0, &done, nullptr);
        f.CloseThemeData(data);
    } else {
        ::FillRect(dc, &whole, ::GetSysColorBrush(COLOR_WINDOW));
        ::DrawEdge(dc, &whole, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        // BF_ADJUST shrank `whole` to the inside of the edge, so the fill starts there.
        done = whole;
        done.right = done.left + static_cast<LONG>(std::lround((done.right - done.left) * value_));
        ::FillRect(dc, &done, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    // The client rectangle is read again below because BF_ADJUST changed `whole`; the text centres
    // in the full window.
    const std::wstring text = WindowText();
    ::GetClientRect(Handle(), &whole);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    // The gadget's font is selected only for the text, and the previous font is put back
    // afterwards.
    HGDIOBJ old = ::SelectObject(dc, FontHandle());
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::SelectObject(dc, old);
}

}  // namespace intui::win32
