// The pages of an update or extra pack without an installation: title and
// text, the download button and the support e-mail; only Cancel goes on.
#pragma once

#include "wizard/win32/option_buttons.h"
#include "wizard/win32/wizard_page.h"

namespace wizard::win32 {

class ErrorPage final : public WizardPage {
public:
    ErrorPage(Wizard& owner, const PagePlan& plan);
    void OnShow() override;

private:
    OptionButtons options_;
};

}  // namespace wizard::win32
