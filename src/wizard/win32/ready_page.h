// The ready page: the jobs the run is about to do, listed for the user,
// and Next that runs them with the progress window. A run that fails or is
// cancelled keeps the page and tells the user so.
#pragma once

#include "intui/win32/multiline_text_gadget.h"
#include "wizard/win32/wizard_page.h"

namespace wizard::win32 {

class ReadyPage final : public WizardPage {
public:
    ReadyPage(Wizard& owner, const PagePlan& plan);
    void OnShow() override;

private:
    void ShowNothingToDo();
    void OnButton(int buttonId);
    static bool DestinationMissing();
    bool RunJobs();

    intui::win32::TextGadget& title_;
    intui::win32::TextGadget& heading_;
    intui::win32::MultilineTextGadget listing_;
};

}  // namespace wizard::win32
