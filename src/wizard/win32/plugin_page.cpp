/*
 * Builds one check box per host and keeps the host list's selection in step with the boxes. Host
 * jobs are withdrawn when the page is shown and created from the selection when it is left.
 */
#include "wizard/win32/plugin_page.h"

#include "run_state/variables.h"

namespace wizard::win32 {

PlugInPage::PlugInPage(Wizard& owner, const PagePlan& plan, hosts::HostPluginList& hosts)
    : WizardPage(owner, plan), hosts_(hosts) {
    AddTitle(plan.titleText);
    AddText(run_state::ExpandVariable(plan.bodyText));
    for (int index = 0; index < hosts_.count(); ++index) {
        auto& box = *boxes_.emplace_back(std::make_unique<intui::win32::CheckBoxGadget>(index));
        box.SetText(hosts_.label(index));
        box.SetTooltip(hosts_.destinationDir(index));
        box.SetChecked(hosts_.isSelected(index));
        // The int passed to the callback is used as the host index. box refers into a unique_ptr,
        // so the reference stays valid while boxes_ grows.
        box.SetCallback([this, &box](int host) { hosts_.setSelected(host, box.Checked()); });
        AddLine(box);
    }
}

void PlugInPage::OnShow() {
    ShowButtons(ButtonLayout::Choice);
    hosts_.removeHostJobs();
}

// A host that is not offered keeps its box, but it cannot be ticked.
void PlugInPage::OnPlaced() {
    for (int index = 0; index < static_cast<int>(boxes_.size()); ++index)
        boxes_[static_cast<std::size_t>(index)]->SetEnabled(hosts_.isOffered(index));
}

void PlugInPage::OnLeave() { hosts_.createHostJobs(); }

}  // namespace wizard::win32
