// The wizard's window: one page at a time above a bar of three buttons
// (Back, Next, Cancel). Enter presses Next, Escape and the close box press
// Cancel; while the jobs run, none of them does anything.
#pragma once

#include <functional>
#include <string>

#include "intui/group.h"
#include "intui/win32/button_gadget.h"
#include "intui/win32/top_window.h"
#include "wizard/button_states.h"

namespace wizard::win32 {

class WizardFrame {
public:
    using ButtonHandler = std::function<void(int buttonId)>;

    WizardFrame(const std::string& title, ButtonHandler onButton);

    bool Create();
    void Show();
    HWND Handle() const { return window_.Handle(); }

    // Labels are text ids of the variable table.
    void SetButtons(const ButtonBarState& state);
    void SetNextEnabled(bool enabled);
    // The label a press of the button is logged with; empty for other ids.
    std::string ButtonLabel(int buttonId);

    // Puts the page into the frame in place of the one before, which leaves
    // the frame (its owner destroys it); the keyboard goes to Next.
    void PutPage(vazoz_aro::IDC_GuiInterface& page);
    // Lays the page out again after its content changed.
    void Relayout();

    void End();
    bool Ended() const { return ended_; }
    void RunMessageLoop();

private:
    intui::win32::ButtonGadget* ButtonOf(int buttonId);
    void Press(int buttonId);
    void FocusNext();

    intui::win32::TopWindow window_;
    vazoz_aro::IDC_Group pageSlot_;
    vazoz_aro::IDC_Group buttons_;
    intui::win32::ButtonGadget back_;
    intui::win32::ButtonGadget next_;
    intui::win32::ButtonGadget cancel_;
    vazoz_aro::IDC_GuiInterface* page_ = nullptr;
    ButtonHandler onButton_;
    bool ended_ = false;
};

}  // namespace wizard::win32
