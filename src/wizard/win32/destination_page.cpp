#include "wizard/win32/destination_page.h"

#include "run_state/variables.h"
#include "wizard/page_ids.h"
#include "wizard/win32/wizard.h"

namespace wizard::win32 {
namespace {

constexpr int kTextGroupLabel = 119;
constexpr int kTextExplanation = 120;
constexpr int kTextBrowse = 121;

}  // namespace

DestinationPage::DestinationPage(Wizard& owner, const PagePlan& plan, DestinationChooser& chooser)
    : WizardPage(owner, plan), chooser_(chooser) {
    AddTitle(plan.titleText);
    AddText(run_state::ExpandVariable(kTextGroupLabel), vazoz_aro::IDC_PredefinedFont::Bold);
    AddText(run_state::ExpandVariable(kTextExplanation));
    path_.SetButtonLabel(run_state::ExpandVariable(kTextBrowse));
    AddLine(path_);
    SetChildAlignment(path_, intui_layouter::kAlignAllSides | intui_layouter::kAlignStretch);
    for (intui::win32::TextGadget* line : {&infoLine1_, &infoLine2_, &messageLine_}) AddLine(*line);
    messageLine_.SetFont(vazoz_aro::IDC_PredefinedFont::Bold);
}

void DestinationPage::OnShow() {
    ShowButtons(ButtonLayout::Choice);
    const DestinationView view = chooser_.enter();
    path_.SetPath(view.pathField);
    Show(view);
    // Set after the proposal is in the field: only the person's edits check again.
    path_.SetCallback([this](int) { Show(chooser_.check(path_.Path())); });
    owner_.InstallHandler([this](int buttonId) { OnButton(buttonId); });
}

void DestinationPage::Show(const DestinationView& view) {
    infoLine1_.SetText(view.infoLine1);
    infoLine2_.SetText(view.infoLine2);
    messageLine_.SetText(view.messageLine);
    accepted_ = view.ok;
    owner_.Frame().SetNextEnabled(accepted_);
    owner_.Frame().Relayout();
}

// Back and Next as the sequence says; Next only with an accepted path,
// which it makes the choice before the next page is built.
void DestinationPage::OnButton(int buttonId) {
    if (buttonId == kButtonNext) {
        if (!accepted_) return;
        chooser_.choose(path_.Path());
    }
    owner_.NavigateByDefault(buttonId);
}

}  // namespace wizard::win32
