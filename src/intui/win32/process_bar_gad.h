// The progress panel: a line of text above a progress bar, as the progress
// window and the pages show a running job.
#pragma once

#include <string_view>

#include "intui/group.h"
#include "intui/gui.h"
#include "intui/win32/progress_bar_gadget.h"
#include "intui/win32/text_gadget.h"

namespace main_ns {

class T_ProcessBarGad : public T_Gui, public vazoz_aro::IDC_Group, public intui_msg::IDC_GuiSignature {
public:
    T_ProcessBarGad();

    vazoz_aro::IDC_GuiInterface& Gadget() override { return *this; }

    // The line above the bar (the job step). Kept when set before the panel
    // is shown, and shown with it.
    void SetStep(std::string_view text, support::SourceEncoding encoding = support::SourceEncoding::Utf8) {
        step_.SetText(text, encoding);
    }
    // The panel's one text is its step line (which = 0); other texts are
    // ignored and still count as set.
    bool SetText(std::string_view text, int which, support::SourceEncoding encoding = support::SourceEncoding::Utf8);
    // A value from -0.01 on shows the bar at it; below, the bar is hidden
    // (and reset to 0).
    void SetValue(double value);
    intui::win32::ProgressBarGadget& Bar() { return bar_; }
    intui::win32::TextGadget& Step() { return step_; }

private:
    intui::win32::TextGadget step_;
    intui::win32::ProgressBarGadget bar_;
};

}  // namespace main_ns
