// The destination page: the parent directory of the installation in a path
// field with a browse button, and the lines the destination checks fill.
// Next is enabled only while the checks accept the path, and the path
// becomes the choice only when the page is left with Next.
#pragma once

#include "intui/win32/path_field.h"
#include "wizard/destination_chooser.h"
#include "wizard/win32/wizard_page.h"

namespace wizard::win32 {

class DestinationPage final : public WizardPage {
public:
    DestinationPage(Wizard& owner, const PagePlan& plan, DestinationChooser& chooser);
    void OnShow() override;

private:
    void Show(const DestinationView& view);
    void OnButton(int buttonId);

    DestinationChooser& chooser_;
    intui::win32::PathField path_{intui::win32::PathChooser::Folder};
    intui::win32::TextGadget infoLine1_;
    intui::win32::TextGadget infoLine2_;
    intui::win32::TextGadget messageLine_;
    bool accepted_ = false;
};

}  // namespace wizard::win32
