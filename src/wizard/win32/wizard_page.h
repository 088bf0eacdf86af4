// The base of the wizard's pages: a group of gadgets that the frame shows,
// with the plan the factory made for it. Pages are built afresh each time
// they are entered and hold no choice of their own: choices live in the
// variable table, the host list and the job list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "intui/group.h"
#include "intui/gui.h"
#include "intui/win32/text_gadget.h"
#include "wizard/button_states.h"
#include "wizard/page_plan.h"

namespace wizard::win32 {

class Wizard;

class WizardPage : public main_ns::T_Gui, public vazoz_aro::IDC_Group {
public:
    WizardPage(Wizard& owner, const PagePlan& plan);
    vazoz_aro::IDC_GuiInterface& Gadget() override { return *this; }

    // The page is entered: button states, the page's button handler, its
    // dynamic content.
    virtual void OnShow() = 0;
    // The page is replaced by another.
    virtual void OnLeave() {}
    // The page's windows exist now (opening a group enables all its gadgets).
    virtual void OnPlaced() {}

protected:
    // Lines go below the ones added before them; the page owns its texts.
    intui::win32::TextGadget& AddText(const std::string& text,
                                      vazoz_aro::IDC_PredefinedFont font = vazoz_aro::IDC_PredefinedFont::Normal);
    intui::win32::TextGadget& AddTitle(int textId);
    // A gadget that takes the page's free height (lists, long texts).
    void AddFilling(vazoz_aro::IDC_GuiInterface& gadget);
    void AddLine(vazoz_aro::IDC_GuiInterface& gadget);
    // Button states of the page's kind, with the plan's overrides and label.
    void ShowButtons(ButtonLayout layout);
    // Back and Next by the plan's overrides, any other button ends the wizard.
    void InstallOverrideHandler();

    Wizard& owner_;
    const PagePlan plan_;

private:
    std::vector<std::unique_ptr<intui::win32::TextGadget>> texts_;
};

}  // namespace wizard::win32
