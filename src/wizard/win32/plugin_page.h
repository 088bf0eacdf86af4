// The plug-in page: one check box per host editor of the host list, with
// the host's destination folder as its tooltip. The job list follows the
// boxes: entering the page withdraws the host jobs, leaving it creates the
// jobs of the hosts that are ticked.
#pragma once

#include "hosts/host_plugin_list.h"
#include "intui/win32/check_box_gadget.h"
#include "wizard/win32/wizard_page.h"

namespace wizard::win32 {

class PlugInPage final : public WizardPage {
public:
    PlugInPage(Wizard& owner, const PagePlan& plan, hosts::HostPluginList& hosts);
    void OnShow() override;
    void OnLeave() override;
    void OnPlaced() override;

private:
    hosts::HostPluginList& hosts_;
    std::vector<std::unique_ptr<intui::win32::CheckBoxGadget>> boxes_;
};

}  // namespace wizard::win32
