/*
 * Builds the licence page from the plan's title and the expanded text 8, and shows the agreement
 * button layout each time the page appears.
 */
#include "wizard/win32/agreement_page.h"

#include "run_state/variables.h"

namespace wizard::win32 {
namespace {

constexpr int kTextAgreement = 8;

}  // namespace

AgreementPage::AgreementPage(Wizard& owner, const PagePlan& plan) : WizardPage(owner, plan) {
    AddTitle(plan.titleText);
    // Text 8 holds the full agreement; the gadget receives it once, at construction.
    agreement_.SetText(run_state::ExpandVariable(kTextAgreement));
    AddFilling(agreement_);
}

void AgreementPage::OnShow() { ShowButtons(ButtonLayout::Agreement); }

}  // namespace wizard::win32
