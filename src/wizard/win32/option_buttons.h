// The row of buttons at the foot of finish and error pages: the update
// button (opens the page's web address), the launch button (starts the
// installed program) and the e-mail button (the support mail). Each ends
// the wizard once it did its work.
#pragma once

#include <string>

#include "intui/group.h"
#include "intui/win32/button_gadget.h"
#include "wizard/page_plan.h"

namespace wizard::win32 {

class Wizard;

class OptionButtons : public vazoz_aro::IDC_Group {
public:
    OptionButtons(Wizard& owner, const PagePlan& plan);
    bool Empty() const { return empty_; }

private:
    void OpenLink();
    void Launch();
    void SendMail();

    Wizard& owner_;
    std::string link_;
    intui::win32::ButtonGadget update_;
    intui::win32::ButtonGadget launch_;
    intui::win32::ButtonGadget mail_;
    bool empty_ = true;
};

}  // namespace wizard::win32
