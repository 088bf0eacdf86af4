/*
 * Builds a horizontal row of the update, launch and e-mail buttons that the page plan asks for,
 * each wired to a member of this object. empty_ turns false as soon as one button is added. Each
 * callback does its work and then ends the wizard through its owner, except a launch without an
 * installation directory, which does nothing.
 */
#include "wizard/win32/option_buttons.h"

#include "diagnostics/win32/support_mail.h"
#include "jobs/win32/registry_jobs.h"
#include "jobs/win32/run_non_privileged.h"
#include "run_state/variables.h"
#include "wizard/win32/open_http.h"
#include "wizard/win32/wizard.h"

namespace wizard::win32 {
namespace {

constexpr int kTextLaunch = 143;
constexpr int kTextUpdate = 144;
constexpr int kTextMail = 72;

}  // namespace

OptionButtons::OptionButtons(Wizard& owner, const PagePlan& plan) : owner_(owner) {
    intui_layouter::IDC_LayoutParameters row;
    row.orientation = intui_layouter::IDC_Orientation::Horizontal;
    row.spacing = 6;
    SetLayoutParameters(row);
    SetChildDefaults(0.0f, intui_layouter::kAlignLeft | intui_layouter::kAlignTop);
    // A linkVariable of 0 means no address and so no update button; the expanded address is kept
    // in link_ for OpenLink and also shown as the tooltip.
    if (plan.linkVariable != 0) {
        link_ = run_state::ExpandVariable(plan.linkVariable);
        update_.SetText(run_state::ExpandVariable(kTextUpdate));
        update_.SetTooltip(link_);
        update_.SetCallback([this](int) { OpenLink(); });
        AddChild(update_);
        empty_ = false;
    }
    if (plan.launchOption) {
        launch_.SetText(run_state::ExpandVariable(kTextLaunch));
        launch_.SetCallback([this](int) { Launch(); });
        AddChild(launch_);
        empty_ = false;
    }
    if (plan.mailOption) {
        mail_.SetText(run_state::ExpandVariable(kTextMail));
        // The tooltip shows the expanded support mail address.
        mail_.SetTooltip(run_state::ExpandVariable(run_state::kVarSupportMail));
        mail_.SetCallback([this](int) { SendMail(); });
        AddChild(mail_);
        empty_ = false;
    }
}

void OptionButtons::OpenLink() {
    OpenHttp(link_, owner_.Frame().Handle());
    owner_.End();
}

// The program of the installation that the product's key names; without
// the key's "path" value there is nothing to start.
void OptionButtons::Launch() {
    const std::string directory = jobs::InstallationDirectory();
    // An empty directory returns before End, so the wizard and its page stay.
    if (directory.empty()) return;
    jobs::win32::RunNonPrivileged(run_state::ExpandVariable(run_state::kVarKickstartExeName), directory,
                                  owner_.Frame().Handle());
    owner_.End();
}

void OptionButtons::SendMail() {
    diagnostics::win32::StartSupportMail();
    owner_.End();
}

}  // namespace wizard::win32
