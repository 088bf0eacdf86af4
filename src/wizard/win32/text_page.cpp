/*
 * Builds the text page with a title, the expanded body, two label-and-value rows, and the option
 * row when it holds a button. On show it sets the text page buttons and the override handler.
 */
#include "wizard/win32/text_page.h"

#include "run_state/variables.h"

namespace wizard::win32 {
namespace {

constexpr int kTextProductLabel = 134;
constexpr int kTextCopyrightLabel = 135;

}  // namespace

TextPage::TextPage(Wizard& owner, const PagePlan& plan) : WizardPage(owner, plan), options_(owner, plan) {
    AddTitle(plan.titleText);
    AddText(run_state::ExpandVariable(plan.bodyText));
    AddLabelledLine(kTextProductLabel, run_state::kVarProductAndVersion);
    AddLabelledLine(kTextCopyrightLabel, run_state::kVarLegalNotice);
    if (!options_.Empty()) AddLine(options_);
}

void TextPage::AddLabelledLine(int labelText, int valueVariable) {
    // Rows and their texts sit in unique_ptr vectors owned by the page, so the gadgets keep their
    // addresses as more are added and live as long as the page.
    auto& row = *rows_.emplace_back(std::make_unique<vazoz_aro::IDC_Group>());
    intui_layouter::IDC_LayoutParameters parameters;
    parameters.orientation = intui_layouter::IDC_Orientation::Horizontal;
    parameters.spacing = 8;
    row.SetLayoutParameters(parameters);
    row.SetChildDefaults(0.0f, intui_layouter::kAlignLeft | intui_layouter::kAlignTop);
    // Left to right, the label comes from the text table and the value from a variable.
    for (const std::string& text : {run_state::ExpandVariable(labelText), run_state::ExpandVariable(valueVariable)}) {
        auto& gadget = *rowTexts_.emplace_back(std::make_unique<intui::win32::TextGadget>());
        gadget.SetText(text);
        row.AddChild(gadget);
    }
    AddLine(row);
}

void TextPage::OnShow() {
    ShowButtons(ButtonLayout::TextPage);
    InstallOverrideHandler();
}

}  // namespace wizard::win32
