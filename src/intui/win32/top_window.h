// A top-level window of the toolkit: a root group laid out in its client
// area, the keyboard as in a dialog (Tab and Shift+Tab through the controls,
// Enter presses the default button, Escape cancels), tooltips, and a new
// layout whenever its size or its DPI changes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "intui/group.h"
#include "intui/win32/button_gadget.h"
#include "intui/win32/native_parent.h"

namespace intui::win32 {

class TopWindow {
public:
    explicit TopWindow(std::string_view title);
    TopWindow(const TopWindow&) = delete;
    TopWindow& operator=(const TopWindow&) = delete;
    ~TopWindow();

    vazoz_aro::IDC_Group& Root() { return root_; }
    // Creates the window and its gadgets' windows, at the root's preferred
    // size but never larger than the work area of its monitor. An owned
    // window stays above its owner and goes with it.
    bool Create(HWND owner = nullptr);
    void Show();
    HWND Handle() const { return parent_.window; }
    int Dpi() const { return parent_.dpi; }

    // Enter presses this button (never while it is hidden or disabled).
    void SetDefaultButton(ButtonGadget* button);
    // Escape, the close box and Alt+F4.
    void SetCancelHandler(std::function<void()> handler) { cancel_ = std::move(handler); }
    // Measures and lays the root out again in the client area; gives the
    // focus to the first control that can take it when none has it.
    bool Relayout();
    // Runs the message loop until `ended` says so or the window is gone.
    void RunMessageLoop(const std::function<bool()>& ended);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool Command(int id, int notification, HWND control);
    void ChangeDpi(int dpi, const RECT& suggested);
    void KeepFocus();
    RECT FittingWindowRect();
    RECT WorkArea() const;

    std::string title_;
    Win32Parent parent_;
    vazoz_aro::IDC_Group root_;
    ButtonGadget* defaultButton_ = nullptr;
    std::function<void()> cancel_;
    HWND lastFocus_ = nullptr;
};

}  // namespace intui::win32
