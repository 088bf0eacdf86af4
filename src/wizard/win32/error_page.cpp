/*
 * Builds the error page from its plan; when shown, it sets the error button layout and lets the
 * page's overrides handle the buttons.
 */
#include "wizard/win32/error_page.h"

#include "run_state/variables.h"

namespace wizard::win32 {

ErrorPage::ErrorPage(Wizard& owner, const PagePlan& plan) : WizardPage(owner, plan), options_(owner, plan) {
    AddTitle(plan.titleText);
    AddText(run_state::ExpandVariable(plan.bodyText));
    if (!options_.Empty()) AddLine(options_);
}

void ErrorPage::OnShow() {
    ShowButtons(ButtonLayout::ErrorPage);
    InstallOverrideHandler();
}

}  // namespace wizard::win32
