// The welcome and finish pages: title, text, the product and its rights
// notice, and on finish pages the update and launch buttons.
#pragma once

#include "wizard/win32/option_buttons.h"
#include "wizard/win32/wizard_page.h"

namespace wizard::win32 {

class TextPage final : public WizardPage {
public:
    TextPage(Wizard& owner, const PagePlan& plan);
    void OnShow() override;

private:
    // A label of the text tables beside a value.
    void AddLabelledLine(int labelText, int valueVariable);

    std::vector<std::unique_ptr<vazoz_aro::IDC_Group>> rows_;
    std::vector<std::unique_ptr<intui::win32::TextGadget>> rowTexts_;
    OptionButtons options_;
};

}  // namespace wizard::win32
