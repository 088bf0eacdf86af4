// The window that shows a job run: its title, a status line with the
// remaining time, the step text above the bar, and a cancel control that
// only records the request until the processor asks for it.
#pragma once

#include <string>

#include "intui/group.h"
#include "intui/win32/button_gadget.h"
#include "intui/win32/process_bar_gad.h"
#include "intui/win32/text_gadget.h"
#include "intui/win32/top_window.h"
#include "wizard/time_estimator.h"
#include "wizard/window_progress.h"

namespace wizard::win32 {

class ProgressWindow final : public T_ProgressView {
public:
    ProgressWindow(const std::string& title, T_Clock& clock);
    ~ProgressWindow() override;

    // Creates and shows the window above its owner (may be null).
    bool Open(HWND owner);
    HWND Handle() const { return window_.Handle(); }

    // Runs the estimate and moves the bar; a negative fraction hides the
    // bar, and one below -0.1 also clears the status line and restarts the
    // estimate.
    void SetProgress(double fraction) override;
    void SetStepText(const std::string& text) override;
    void SetStatusText(const std::string& text);
    // A cancel request: the control, Escape, the close box, Alt+F4 or a
    // close message to the window or to its owner.
    void RequestCancel();
    bool CancelPressed() override;
    void Pause() override;
    void Resume() override;
    void HandleMessages() override;

private:
    intui::win32::TopWindow window_;
    T_TimeEstimator estimator_;
    intui::win32::TextGadget status_;
    main_ns::T_ProcessBarGad panel_;
    vazoz_aro::IDC_Group buttons_;
    intui::win32::ButtonGadget cancel_;
    bool cancelRequested_ = false;
    bool paused_ = false;
    // A quit request seen by this window's message handling: posted again
    // when the window goes, for the program's own message loop.
    bool quitSeen_ = false;
    int quitCode_ = 0;
};

}  // namespace wizard::win32
