/*
 * Runs the page wizard. The frame's buttons come to OnButton, which passes them to the current
 * page's handler or to default navigation, and navigation shows pages through ShowPage. Each page
 * is built afresh from its plan on every visit. ShowPage keeps the previous page alive in
 * replaced_ until the next change, because a change may start inside that page's own handler. A
 * navigation result of WizardEnds ends the frame.
 */
#include "wizard/win32/wizard.h"

#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/win32/version_tag_file.h"
#include "wizard/page_ids.h"
#include "wizard/win32/agreement_page.h"
#include "wizard/win32/destination_page.h"
#include "wizard/win32/error_page.h"
#include "wizard/win32/open_http.h"
#include "wizard/win32/plugin_page.h"
#include "wizard/win32/ready_page.h"
#include "wizard/win32/text_page.h"
#include "wizard/wizard_head.h"

namespace wizard::win32 {
namespace {

// Answers the page planner's questions from the run: a missing host list counts as empty, and
// version tags are read from the file at the given path.
class RunPageFacts final : public PageFacts {
public:
    explicit RunPageFacts(hosts::HostPluginList* hosts) : hosts_(hosts) {}
    bool hostListEmpty() override { return hosts_ == nullptr || hosts_->count() == 0; }
    std::optional<support::VersionTriple> versionTag(const std::string& path) override {
        return support::win32::ReadVersionTag(path);
    }

private:
    hosts::HostPluginList* hosts_;
};

}  // namespace

Wizard::Wizard(const WizardRun& run)
    : run_(run),
      frame_(run_state::ExpandVariable(WindowTitleText(run_state::GetVariableNumber(run_state::kVarInstallMode))),
             [this](int buttonId) { OnButton(buttonId); }) {}

int Wizard::Mode() const { return run_state::GetVariableNumber(run_state::kVarInstallMode); }

void Wizard::Run() {
    if (!frame_.Create()) {
        run_state::LogError("", "Cannot create the wizard's window\n");
        return;
    }
    ShowPage(run_.startPage);
    frame_.Show();
    frame_.RunMessageLoop();
}

std::unique_ptr<WizardPage> Wizard::BuildPage(int pageId) {
    RunPageFacts facts(run_.hostList);
    const PagePlan plan = PlanPage(pageId, facts, run_.switches);
    switch (plan.pageClass) {
        case PageClass::None:
            return nullptr;
        case PageClass::Text:
            return std::make_unique<TextPage>(*this, plan);
        case PageClass::Agreement:
            return std::make_unique<AgreementPage>(*this, plan);
        case PageClass::Destination:
            // Without a chooser in the run there is no destination page, and ShowPage then keeps
            // the current page.
            if (run_.destination == nullptr) return nullptr;
            return std::make_unique<DestinationPage>(*this, plan, *run_.destination);
        case PageClass::PlugIns:
            return std::make_unique<PlugInPage>(*this, plan, *run_.hostList);
        case PageClass::Ready:
            return std::make_unique<ReadyPage>(*this, plan);
        case PageClass::Error:
            return std::make_unique<ErrorPage>(*this, plan);
    }
    // Reached only for a pageClass outside the listed cases.
    return nullptr;
}

bool Wizard::ShowPage(int pageId) {
    run_state::LogInfo(nullptr, "View Page #%d\n", pageId);
    std::unique_ptr<WizardPage> page = BuildPage(pageId);
    if (page == nullptr) return false;
    // The old handler is cleared first, and the old page's OnLeave runs before the new page's
    // OnShow, so leave effects such as the plug-in page's host jobs come before the new page sets
    // up.
    handler_ = nullptr;
    if (page_ != nullptr) page_->OnLeave();
    currentPage_ = pageId;
    page->OnShow();
    frame_.PutPage(*page);
    // OnPlaced runs only once the frame holds the page.
    page->OnPlaced();
    replaced_ = std::move(page_);
    page_ = std::move(page);
    return true;
}

void Wizard::OnButton(int buttonId) {
    if (buttonId == kButtonHomepage) {
        run_state::LogInfo(nullptr, "User 'Online'\n");
        OpenHttp(run_state::ExpandVariable(run_state::kVarHomepage), frame_.Handle());
        return;
    }
    run_state::LogInfo(nullptr, "User button [%d] %#S\n", buttonId, frame_.ButtonLabel(buttonId));
    // Negative ids are logged but neither handled by the page nor navigated.
    if (buttonId < 0) return;
    if (handler_) {
        // A copy: the handler may show another page, which clears it.
        const std::function<void(int)> handler = handler_;
        handler(buttonId);
        return;
    }
    NavigateByDefault(buttonId);
}

ShowPageFunction Wizard::Shower() {
    return [this](int pageId) { return ShowPage(pageId); };
}

void Wizard::NavigateByDefault(int command) { Follow(Navigate(command, currentPage_, Mode(), Shower())); }

void Wizard::NavigateByOverrides(int command, PageOverrides overrides) {
    Follow(NavigateWithOverrides(command, currentPage_, Mode(), overrides, Shower()));
}

void Wizard::Follow(NavigationResult result) {
    if (result == NavigationResult::WizardEnds) End();
}

void Wizard::End() { frame_.End(); }

}  // namespace wizard::win32
