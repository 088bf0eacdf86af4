#include "wizard/win32/wizard_page.h"

#include "run_state/variables.h"
#include "wizard/win32/wizard.h"

namespace wizard::win32 {

WizardPage::WizardPage(Wizard& owner, const PagePlan& plan) : owner_(owner), plan_(plan) {
    intui_layouter::IDC_LayoutParameters column;
    column.spacing = 8;
    column.trailingWeight = 1.0f;  // what is left stays below the content
    SetLayoutParameters(column);
    SetChildDefaults(0.0f, intui_layouter::kAlignLeft | intui_layouter::kAlignTop);
}

intui::win32::TextGadget& WizardPage::AddText(const std::string& text, vazoz_aro::IDC_PredefinedFont font) {
    auto& gadget = *texts_.emplace_back(std::make_unique<intui::win32::TextGadget>());
    gadget.SetText(text);
    gadget.SetFont(font);
    AddLine(gadget);
    return gadget;
}

intui::win32::TextGadget& WizardPage::AddTitle(int textId) {
    return AddText(run_state::ExpandVariable(textId), vazoz_aro::IDC_PredefinedFont::Larger2);
}

void WizardPage::AddLine(vazoz_aro::IDC_GuiInterface& gadget) { AddChild(gadget); }

// The filling takes nearly all of the free height, the space below the
// content the rest; a hidden filling leaves it all to that space.
void WizardPage::AddFilling(vazoz_aro::IDC_GuiInterface& gadget) {
    AddChild(gadget);
    SetChildWeight(gadget, intui_layouter::kMaxWeight);
    SetChildAlignment(gadget, intui_layouter::kAlignAllSides | intui_layouter::kAlignStretch);
}

void WizardPage::ShowButtons(ButtonLayout layout) {
    owner_.Frame().SetButtons(ButtonsOnShow(layout, plan_.overrides, plan_.labelText));
}

void WizardPage::InstallOverrideHandler() {
    const PageOverrides overrides = plan_.overrides;
    Wizard& owner = owner_;
    owner_.InstallHandler([&owner, overrides](int buttonId) { owner.NavigateByOverrides(buttonId, overrides); });
}

}  // namespace wizard::win32
