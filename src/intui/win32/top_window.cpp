/*
 * Runs a top-level window that hosts a root group of gadgets. Create registers the class and makes
 * the frame and its tooltip window. It then opens the root's child windows into the shared
 * Win32Parent, sizes the frame to the root's preferred size and lays it out. Procedure binds each
 * message to its TopWindow through the window's user data; Handle lays the root out again on
 * resize and DPI change, limits the minimum tracking size, restores the focus on activation, and
 * routes commands to gadgets by window handle. RunMessageLoop passes messages through the dialog
 * keyboard until the caller ends it.
 */
#include "intui/win32/top_window.h"

#include <algorithm>

#include <commctrl.h>

#include "intui/win32/common_controls.h"
#include "intui/win32/native_gadget.h"
#include "intui/win32/window_classes.h"
#include "support/win32/wide.h"

namespace intui::win32 {
namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;
// WS_EX_CONTROLPARENT lets Tab navigation step into controls nested inside child windows.
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

void InitCommonControlsOnce() {
    // The lambda runs once per process; a failed load or initialisation is neither retried nor
    // reported.
    static const bool done = [] {
        const CommonControls* library = LoadCommonControls();
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        return library != nullptr && library->initCommonControlsEx(&controls) != FALSE;
    }();
    (void)done;
}

}  // namespace

TopWindow::TopWindow(std::string_view title) : title_(title) {}

TopWindow::~TopWindow() {
    // Gadget windows close before the frame. Clearing the user data first sends the messages from
    // DestroyWindow to DefWindowProcW instead of this object.
    root_.Close();
    if (parent_.window != nullptr) {
        ::SetWindowLongPtrW(parent_.window, GWLP_USERDATA, 0);
        ::DestroyWindow(parent_.window);
    }
}

bool TopWindow::Create(HWND owner) {
    InitCommonControlsOnce();
    const std::wstring& className = EnsureWindowClass(vazoz_aro::IDC_WindowClass::Main, &Procedure);
    if (className.empty()) return false;
    const std::wstring title = support::win32::Wide(title_);
    HWND window = ::CreateWindowExW(kWindowExStyle, className.c_str(), title.c_str(), kWindowStyle, CW_USEDEFAULT,
                                    CW_USEDEFAULT, 400, 300, owner, nullptr, ::GetModuleHandleW(nullptr), this);
    if (window == nullptr) return false;
    // The DPI is read before the root opens, so gadgets build their fonts at the right scale.
    parent_.dpi = WindowDpi(window);
    // The tooltip is owned by the frame, so it goes away with it.
    parent_.tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr);
    if (!root_.Open(parent_)) return false;
    // The fit comes after the root is open, when its gadgets can measure their text.
    const RECT frame = FittingWindowRect();
    ::SetWindowPos(window, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // The SetWindowPos above may already have laid the root out through WM_SIZE; this call also
    // supplies the result.
    return Relayout();
}

void TopWindow::Show() {
    ::ShowWindow(parent_.window, SW_SHOW);
    ::UpdateWindow(parent_.window);
    KeepFocus();
}

// The window at the root's preferred size around its client area, moved
// and shrunk into the work area of the monitor it is on.
RECT TopWindow::FittingWindowRect() {
    // 400x300 stays if the root reports no preferred size.
    vazoz_aro::IDC_Size preferred{400, 300};
    root_.PreferredSize(preferred);
    RECT frame{0, 0, preferred.width, preferred.height};
    ::AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
    const RECT work = WorkArea();
    const LONG width = std::min(frame.right - frame.left, work.right - work.left);
    const LONG height = std::min(frame.bottom - frame.top, work.bottom - work.top);
    // Centred in the work area: a 600-wide frame in a work area from 0 to 1920 starts at 660.
    const LONG left = work.left + (work.right - work.left - width) / 2;
    const LONG top = work.top + (work.bottom - work.top - height) / 2;
    return {left, top, left + width, top + height};
}

RECT TopWindow::WorkArea() const {
    MONITORINFO monitor{sizeof monitor};
    ::GetMonitorInfoW(::MonitorFromWindow(parent_.window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

void TopWindow::SetDefaultButton(ButtonGadget* button) {
    if (defaultButton_ != nullptr) defaultButton_->SetDefault(false);
    defaultButton_ = button;
    if (button != nullptr) button->SetDefault(true);
}

bool TopWindow::Relayout() {
    if (parent_.window == nullptr) return false;
    RECT client;
    ::GetClientRect(parent_.window, &client);
    // The rectangle gets the last pixel coordinates, so a 400x300 client area gives {0, 0, 399,
    // 299}.
    const bool arranged = root_.SetBounds({0, 0, client.right - 1, client.bottom - 1});
    KeepFocus();
    return arranged;
}

// After any change of the window or its page the keyboard must not go dead:
// when the focus is on no visible, enabled control of this window, it goes
// to the first one that takes it.
void TopWindow::KeepFocus() {
    HWND focus = ::GetFocus();
    if (focus != nullptr && ::IsChild(parent_.window, focus) && ::IsWindowVisible(focus) && ::IsWindowEnabled(focus)) return;
    // With no tab stop anywhere, the focus stays where it is.
    if (HWND first = ::GetNextDlgTabItem(parent_.window, nullptr, FALSE)) ::SetFocus(first);
}

void TopWindow::RunMessageLoop(const std::function<bool()>& ended) {
    MSG message;
    // `ended` is checked only between messages. GetMessageW returns 0 on WM_QUIT and -1 on error,
    // and either one ends the loop.
    while (!ended() && parent_.window != nullptr && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageW handles Tab and turns Enter and Escape into WM_COMMAND with IDOK and
        // IDCANCEL, which Command then handles.
        if (::IsDialogMessageW(parent_.window, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

LRESULT CALLBACK TopWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages before WM_NCCREATE find user data of 0 and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TopWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->parent_.window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TopWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->Handle(message, wParam, lParam) : ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TopWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Relayout();
            return 0;
        case WM_GETMINMAXINFO: {
            vazoz_aro::IDC_Size minimum;
            // With no minimum from the root, the system's default tracking size stays.
            if (!root_.MinimumSize(minimum)) break;
            RECT frame{0, 0, minimum.width, minimum.height};
            ::AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
            // Never larger than the work area, even when the content needs more.
            const RECT work = WorkArea();
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            // A content minimum of 3000 pixels wide on a 1920-pixel work area gives a minimum
            // track width of 1920.
            info->ptMinTrackSize = {std::min(frame.right - frame.left, work.right - work.left),
                                    std::min(frame.bottom - frame.top, work.bottom - work.top)};
            return 0;
        }
        case WM_COMMAND:
            if (Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))) return 0;
            break;
        case WM_ACTIVATE:
            // Back to the control that had the focus when the window was left.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = ::GetFocus();
                // Only a focus inside this window is remembered.
                if (focus != nullptr && ::IsChild(parent_.window, focus)) lastFocus_ = focus;
            } else {
                // IsChild drops a remembered control that has since been destroyed or is no longer
                // a child of this window.
                if (lastFocus_ != nullptr && ::IsChild(parent_.window, lastFocus_)) ::SetFocus(lastFocus_);
                KeepFocus();
            }
            return 0;
        case WM_DPICHANGED:
            // HIWORD of wParam is the new vertical DPI; lParam points to the rectangle the system
            // suggests for it.
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            // The close box and Alt+F4 do not destroy the window; the cancel handler decides what
            // happens.
            if (cancel_) cancel_();
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(parent_.window, message, wParam, lParam);
}

// Every child has the id 999, so commands go by window handle. Enter and
// Escape come from the dialog keyboard with no window: ids 1 and 2. (The
// window names no default id: the dialog keyboard would look the button up
// by its id, and find the first of all the children.)
bool TopWindow::Command(int id, int notification, HWND control) {
    if (control != nullptr) {
        NativeGadget* gadget = NativeGadget::FromHandle(control);
        // A command from a child window that belongs to no gadget is passed on to DefWindowProcW.
        if (gadget == nullptr) return false;
        gadget->OnCommand(notification);
        return true;
    }
    if (id == IDOK) {
        // Without a default button, Enter is still consumed.
        if (defaultButton_ != nullptr) defaultButton_->Press();
        return true;
    }
    if (id == IDCANCEL) {
        if (cancel_) cancel_();
        return true;
    }
    return false;
}

void TopWindow::ChangeDpi(int dpi, const RECT& suggested) {
    // A DPI of zero or less falls back to the design DPI.
    parent_.dpi = dpi > 0 ? dpi : kDesignDpi;
    // Gadgets rescale before the frame moves, so the WM_SIZE sent by SetWindowPos lays them out at
    // the new DPI.
    root_.ApplyDpi(parent_.dpi);
    ::SetWindowPos(parent_.window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // This covers the case where the suggested size matches the old one and no WM_SIZE arrives.
    Relayout();
}

}  // namespace intui::win32
