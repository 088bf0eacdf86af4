#include "wizard/win32/ready_page.h"

#include "diagnostics/win32/support_mail.h"
#include "jobs/job_list.h"
#include "run_state/protocol.h"
#include "run_state/requesters.h"
#include "run_state/run_outcome.h"
#include "run_state/variables.h"
#include "wizard/page_ids.h"
#include "wizard/win32/process_jobs_with_window.h"
#include "wizard/win32/wizard.h"

namespace wizard::win32 {
namespace {

constexpr int kTextNothingToDoTitle = 130;
constexpr int kTextNothingToDoHeading = 131;
constexpr int kTextSupportMailOffer = 141;

// The support mail, when the user takes up the offer.
void OfferSupportMail() {
    if (run_state::AskOkCancel(run_state::ExpandVariable(kTextSupportMailOffer)))
        diagnostics::win32::StartSupportMail();
}

}  // namespace

ReadyPage::ReadyPage(Wizard& owner, const PagePlan& plan)
    : WizardPage(owner, plan),
      title_(AddTitle(plan.titleText)),
      heading_(AddText(run_state::ExpandVariable(plan.bodyText))) {
    AddFilling(listing_);
}

void ReadyPage::OnShow() {
    if (jobs::JobCount() == 0) {
        ShowNothingToDo();
        return;
    }
    const jobs::JobListings listings = jobs::BuildJobLists();
    listing_.SetText(listings.user);
    run_state::LogInfo(nullptr, "List of Jobs:\n%s\n", listings.full);
    ShowButtons(ButtonLayout::ReadyWithJobs);
    owner_.InstallHandler([this](int buttonId) { OnButton(buttonId); });
}

void ReadyPage::ShowNothingToDo() {
    run_state::LogInfo(nullptr, "Nothing to do - no Jobs\n");
    title_.SetText(run_state::ExpandVariable(kTextNothingToDoTitle));
    heading_.SetText(run_state::ExpandVariable(kTextNothingToDoHeading));
    SetChildVisible(listing_, false);
    ShowButtons(ButtonLayout::ReadyWithoutJobs);
    InstallOverrideHandler();
    OfferSupportMail();
}

// A run that started past the destination page (PAGE) has no program
// folder yet: its jobs would write below the drive's root. The destination
// page comes first (outside an install it stands for the missing
// installation).
bool ReadyPage::DestinationMissing() {
    return run_state::GetVariableNumber(run_state::kVarInstallMode) != kWizardUninstall &&
           run_state::GetVariableText(run_state::kVarDstEnterAppPath).empty();
}

void ReadyPage::OnButton(int buttonId) {
    if (buttonId == kButtonNext && DestinationMissing()) {
        run_state::LogWarn("", "No program folder chosen yet: the destination page comes first\n");
        owner_.ShowPage(kPageDestination);
        return;
    }
    if (buttonId == kButtonNext && !RunJobs()) return;
    owner_.NavigateByOverrides(buttonId, plan_.overrides);
}

// The jobs with the progress window. A failed or cancelled run may have
// changed the machine in part: the user hears of it, the protocol says so,
// and the run's exit code tells a failed job run.
bool ReadyPage::RunJobs() {
    const bool done = ProcessJobsWithWindow(owner_.Frame().Handle());
    if (done) return true;
    run_state::LogError("", "Job run failed or cancelled: the machine may be changed in part, the ready page stays\n");
    run_state::ReportRunFailure(run_state::ExitCode::JobFailed);
    OfferSupportMail();
    return false;
}

}  // namespace wizard::win32
