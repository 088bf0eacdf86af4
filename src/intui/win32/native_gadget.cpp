/*
 * Ties a gadget to a native child window. State set before the window exists (text, font, enabled,
 * shown, tooltip) is kept in fields and replayed by Open; setters also push it to a live window.
 * The window's user data points back at the gadget and a fixed control id marks it, so FromHandle
 * can find the gadget from a handle. Changing text or font invalidates the parent group's layout,
 * as both change the measured size.
 */
#include "intui/win32/native_gadget.h"

#include <algorithm>

#include <commctrl.h>

#include "support/win32/wide.h"

namespace intui::win32 {

// Destroys the native window with the gadget.
NativeGadget::~NativeGadget() { Close(); }

void NativeGadget::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (window_ != nullptr) ::EnableWindow(window_, enabled);
}

bool NativeGadget::SetBounds(const vazoz_aro::IDC_Rect& bounds) {
    // Without a window there is nothing to move, which counts as success.
    if (window_ == nullptr) return true;
    // Negative sizes become 0: left 10, right 5 gives width 0.
    return ::MoveWindow(window_, bounds.left, bounds.top, bounds.Width() > 0 ? bounds.Width() : 0,
                        bounds.Height() > 0 ? bounds.Height() : 0, TRUE) != FALSE;
}

bool NativeGadget::Open(vazoz_aro::IDC_NativeParent& window) {
    // Only a Win32 parent that has a window is accepted.
    auto* parent = dynamic_cast<Win32Parent*>(&window);
    if (parent == nullptr || parent->window == nullptr) return false;
    // Reopening replaces any earlier window.
    Close();
    parent_ = parent;
    window_ = CreateWindowIn(parent->window);
    // Failure leaves the gadget closed, with no parent.
    if (window_ == nullptr) {
        parent_ = nullptr;
        return false;
    }
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
    ::EnableWindow(window_, enabled_);
    // SW_SHOWNA shows the control without activating it.
    if (shown_) ::ShowWindow(window_, SW_SHOWNA);
    if (!tooltip_.empty()) AddTooltip();
    return true;
}

void NativeGadget::Close() {
    if (window_ == nullptr) return;
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
    window_ = nullptr;
    parent_ = nullptr;
}

void NativeGadget::SetShown(bool shown) {
    shown_ = shown;
    if (window_ != nullptr) ::ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
}

void NativeGadget::SetText(std::string_view text, support::SourceEncoding encoding) {
    // Stored as UTF-8 whatever the source encoding.
    text_ = support::ToUtf8(text, encoding);
    ShowText();
    if (vazoz_aro::IDC_GuiGroupInterface* group = Parent()) group->InvalidateLayout();
}

void NativeGadget::ShowText() {
    if (window_ != nullptr) ::SetWindowTextW(window_, WindowText().c_str());
}

void NativeGadget::TakeTextFromWindow() {
    if (window_ == nullptr) return;
    // One extra character for the terminator; the string is then trimmed to the count actually
    // copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
    text_ = support::win32::Narrow(text);
}

std::wstring NativeGadget::WindowText() const { return support::win32::Wide(text_); }

void NativeGadget::SetFont(vazoz_aro::IDC_PredefinedFont font) {
    font_ = font;
    if (window_ != nullptr) ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
    if (vazoz_aro::IDC_GuiGroupInterface* group = Parent()) group->InvalidateLayout();
}

// Fonts come from the shared per-DPI cache, so the handle is not owned here.
HFONT NativeGadget::FontHandle() const { return vazoz_aro::PredefinedNativeFont(font_, Dpi()).Handle(); }

// The parent window already has the new DPI, which FontHandle reads.
void NativeGadget::ApplyDpi(int) {
    if (window_ != nullptr) ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), TRUE);
}

void NativeGadget::SetTooltip(std::string_view text) {
    tooltip_ = std::string(text);
    if (window_ != nullptr) AddTooltip();
}

void NativeGadget::AddTooltip() {
    // Nothing is done when the parent has no tooltip control.
    if (parent_->tooltip == nullptr) return;
    std::wstring text = support::win32::Wide(tooltip_);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tool is keyed by the control's handle, and the tooltip subclasses it to see its mouse
    // messages.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = parent_->window;
    tool.uId = reinterpret_cast<UINT_PTR>(window_);
    tool.lpszText = text.data();
    ::SendMessageW(parent_->tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(parent_->tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

HWND NativeGadget::ChildWindow(HWND parent, const wchar_t* className, DWORD style, DWORD exStyle) {
    // Created with zero size; SetBounds places it. The fixed id is what FromHandle checks.
    return ::CreateWindowExW(exStyle, className, WindowText().c_str(), WS_CHILD | style, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGadgetControlId)),
                             ::GetModuleHandleW(nullptr), nullptr);
}

vazoz_aro::IDC_Size NativeGadget::TextExtent(bool prefix, int wrapWidth) const {
    // With no window yet, GetDC(nullptr) gives the screen's DC, so measuring works before Open.
    HDC dc = ::GetDC(window_);
    if (dc == nullptr) return {};
    HGDIOBJ old = ::SelectObject(dc, FontHandle());
    const std::wstring text = WindowText();
    // With wrapWidth 0 the text is measured on one line; a positive width wraps at word breaks.
    RECT rect{0, 0, wrapWidth, 0};
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const UINT format = DT_CALCRECT | (prefix ? 0 : DT_NOPREFIX) | (wrapWidth > 0 ? DT_WORDBREAK | DT_EDITCONTROL : 0);
    if (!text.empty()) ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    ::SelectObject(dc, old);
    ::ReleaseDC(window_, dc);
    // The height is at least one line of the font, so empty text still measures one line.
    return {static_cast<int>(rect.right - rect.left),
            std::max(static_cast<int>(rect.bottom - rect.top), static_cast<int>(metrics.tmHeight))};
}

NativeGadget* NativeGadget::FromHandle(HWND window) {
    // The control id is checked before the user data is read as a gadget pointer.
    if (window == nullptr || ::GetDlgCtrlID(window) != kGadgetControlId) return nullptr;
    return reinterpret_cast<NativeGadget*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

// By default notifications are ignored.
void NativeGadget::OnCommand(int) {}

}  // namespace intui::win32
