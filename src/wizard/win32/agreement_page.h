// The licence agreement: its text in a read-only field that scrolls, so
// that a long agreement never pushes the buttons out of the window. Next
// ("I accept ...") is the acceptance.
#pragma once

#include "intui/win32/multiline_text_gadget.h"
#include "wizard/win32/wizard_page.h"

namespace wizard::win32 {

class AgreementPage final : public WizardPage {
public:
    AgreementPage(Wizard& owner, const PagePlan& plan);
    void OnShow() override;

private:
    intui::win32::MultilineTextGadget agreement_;
};

}  // namespace wizard::win32
