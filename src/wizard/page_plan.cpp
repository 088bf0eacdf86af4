/*
 * Decides, for a page id and the current state, which page class is built and with which text ids,
 * overrides, link variable and options. PlanPage reads the install mode from the variable table
 * and dispatches to helpers. The helpers combine the mode's text set from TextsOf with facts asked
 * of PageFacts. A plan of class None makes navigation skip the page. The error-page paths also log
 * and report a run failure each time they are planned.
 */
#include "wizard/page_plan.h"

#include "run_state/protocol.h"
#include "run_state/run_outcome.h"
#include "run_state/variables.h"
#include "wizard/min_version_check.h"
#include "wizard/page_ids.h"

namespace wizard {
namespace {

// Text ids of the variable table for one mode: welcome, finish and ready page texts, and the ready
// page's Next label.
struct ModeTexts {
    int welcomeTitle, welcomeText;
    int finishTitle, finishText;
    int readyTitle, readyHeading, readyNextLabel;
};

ModeTexts TextsOf(int mode) {
    switch (mode) {
        case kWizardUninstall:
            return {15, 16, 22, 23, 38, 39, 40};
        case kWizardUpdate:
            return {28, 29, 30, 31, 41, 42, 43};
        case kWizardExtraPack:
            return {64, 65, 66, 67, 68, 69, 70};
        // Install and any unknown mode share the install texts.
        default:
            return {3, 7, 20, 21, 35, 36, 37};
    }
}

constexpr int kTextCloseLabel = 200;
constexpr int kTextAgreementTitle = 136;
constexpr int kTextDestinationTitle = 118;
constexpr int kTextPlugInsTitle = 166;
constexpr int kTextPlugInsText = 167;
constexpr int kTextErrorTitle = 164;
constexpr int kTextUpdateWithoutInstallation = 165;
constexpr int kTextExtraPackWithoutInstallation = 201;

PagePlan TextPage(int title, int text, PageOverrides overrides) {
    PagePlan plan;
    plan.pageClass = PageClass::Text;
    plan.titleText = title;
    plan.bodyText = text;
    plan.overrides = overrides;
    return plan;
}

PagePlan WelcomePage(int mode) {
    const ModeTexts texts = TextsOf(mode);
    // No Next override, so Next follows the sequence; Back is kPageNone and ends the wizard.
    return TextPage(texts.welcomeTitle, texts.welcomeText, {kNoPage, kPageNone});
}

PagePlan FinishPage(int mode, const PageSwitches& switches) {
    const ModeTexts texts = TextsOf(mode);
    // Both buttons end the wizard. The close label replaces Next, and the update link is offered
    // in every mode except uninstall unless it is hidden.
    PagePlan plan = TextPage(texts.finishTitle, texts.finishText, {kPageNone, kPageNone});
    plan.labelText = kTextCloseLabel;
    if (mode != kWizardUninstall && !switches.hideUpdateUrl) plan.linkVariable = run_state::kVarUpdateUrl;
    // The launch option exists only after an install, and only when the start button is not
    // hidden.
    plan.launchOption = mode == kWizardInstall && !switches.hideStartButton;
    return plan;
}

PagePlan ErrorPage(int text) {
    PagePlan plan;
    plan.pageClass = PageClass::Error;
    plan.titleText = kTextErrorTitle;
    plan.bodyText = text;
    // Both buttons end the wizard. The page offers the download address and the mail option.
    plan.overrides = {kPageNone, kPageNone};
    plan.linkVariable = run_state::kVarDownloadUrl;
    plan.mailOption = true;
    return plan;
}

PagePlan UpdateWithoutInstallationPage() {
    run_state::LogError("", "Missing installation for update\n");
    // The failure is reported each time this plan is made, not only the first time.
    run_state::ReportRunFailure(run_state::ExitCode::InstallationMissing);
    return ErrorPage(kTextUpdateWithoutInstallation);
}

PagePlan ExtraPackWithoutInstallationPage() {
    run_state::LogError("", "Missing installation for extra-pack\n");
    run_state::ReportRunFailure(run_state::ExitCode::InstallationMissing);
    return ErrorPage(kTextExtraPackWithoutInstallation);
}

// The installation must be at least the version MustMinVer asks for.
bool InstallationRecentEnough(PageFacts& facts) {
    // An empty MustMinVer skips the check without reading the version file.
    if (run_state::GetVariableText(run_state::kVarMustMinVer).empty()) return true;
    const std::string file = run_state::ExpandText(kVersionFileTemplate);
    const MinVersionCheck check =
        CheckMinVersion(run_state::ExpandVariable(run_state::kVarMustMinVer), facts.versionTag(file));
    switch (check.verdict) {
        case MinVersionVerdict::Satisfied:
            return true;
        case MinVersionVerdict::FileMissing:
            run_state::LogError("", "Missing %#s.\n", file);
            break;
        case MinVersionVerdict::TooOld:
            run_state::LogError("", "Wrong version of installation: %d.%d.%d\n", check.installed.major,
                                check.installed.minor, check.installed.release);
            break;
    }
    return false;
}

// The ready page of `pageMode`; the check of the installed version applies
// in every current mode but uninstall.
PagePlan ReadyPage(int pageMode, int mode, PageFacts& facts) {
    // The mode of the run decides whether the check applies, not the page's own mode. A failed
    // check gives the update-without-installation error page in every mode that runs it.
    if (mode != kWizardUninstall && !InstallationRecentEnough(facts)) return UpdateWithoutInstallationPage();
    const ModeTexts texts = TextsOf(pageMode);
    PagePlan plan;
    plan.pageClass = PageClass::Ready;
    plan.titleText = texts.readyTitle;
    plan.bodyText = texts.readyHeading;
    plan.labelText = texts.readyNextLabel;
    return plan;
}

PagePlan DestinationPage(int mode) {
    if (mode != kWizardInstall) {
        // Outside install mode, the destination page is skipped when the program directory is
        // known. When it is empty, the plan becomes the error page instead.
        if (!run_state::GetVariableText(run_state::kVarDstEnterAppPath).empty()) return {};
        return UpdateWithoutInstallationPage();
    }
    PagePlan plan;
    plan.pageClass = PageClass::Destination;
    plan.titleText = kTextDestinationTitle;
    return plan;
}

}  // namespace

const char* PageClassName(PageClass pageClass) {
    switch (pageClass) {
        case PageClass::None:
            return "none";
        case PageClass::Text:
            return "text";
        case PageClass::Agreement:
            return "agreement";
        case PageClass::Destination:
            return "destination";
        case PageClass::PlugIns:
            return "plug-ins";
        case PageClass::Ready:
            return "ready";
        case PageClass::Error:
            return "error";
    }
    return "unknown";
}

PagePlan PlanPage(int pageId, PageFacts& facts, const PageSwitches& switches) {
    // Read once per call, so every helper sees the same mode.
    const int mode = run_state::GetVariableNumber(run_state::kVarInstallMode);
    switch (pageId) {
        case kPageWelcomeInstall:
            return WelcomePage(kWizardInstall);
        case kPageWelcomeUninstall:
            return WelcomePage(kWizardUninstall);
        case kPageWelcomeUpdate:
            return WelcomePage(kWizardUpdate);
        case kPageWelcomeExtraPack:
            return WelcomePage(kWizardExtraPack);
        case kPageFinishInstall:
            return FinishPage(kWizardInstall, switches);
        case kPageFinishUninstall:
            return FinishPage(kWizardUninstall, switches);
        case kPageFinishUpdate:
            return FinishPage(kWizardUpdate, switches);
        case kPageFinishExtraPack:
            return FinishPage(kWizardExtraPack, switches);
        case kPageAgreement: {
            PagePlan plan;
            plan.pageClass = PageClass::Agreement;
            plan.titleText = kTextAgreementTitle;
            return plan;
        }
        case kPageDestination:
            return DestinationPage(mode);
        case kPageReadyInstall:
            return ReadyPage(kWizardInstall, mode, facts);
        case kPageReadyUninstall:
            return ReadyPage(kWizardUninstall, mode, facts);
        case kPageReadyUpdate:
            return ReadyPage(kWizardUpdate, mode, facts);
        case kPageReadyExtraPack:
            return ReadyPage(kWizardExtraPack, mode, facts);
        case kPagePlugIns: {
            // With no hosts the plan is None, so navigation moves past the plug-ins page.
            if (facts.hostListEmpty()) return {};
            PagePlan plan;
            plan.pageClass = PageClass::PlugIns;
            plan.titleText = kTextPlugInsTitle;
            plan.bodyText = kTextPlugInsText;
            return plan;
        }
        case kPageUpdateWithoutInstallation:
            return UpdateWithoutInstallationPage();
        case kPageExtraPackWithoutInstallation:
            return ExtraPackWithoutInstallationPage();
        case kPageWelcomeUpdateToError:
            // Uses the update welcome texts, but Next leads to the error page and Back ends the
            // wizard; the extra-pack variant below does the same with its own texts.
            return TextPage(28, 29, {kPageUpdateWithoutInstallation, kPageNone});
        case kPageWelcomeExtraPackToError:
            return TextPage(64, 65, {kPageExtraPackWithoutInstallation, kPageNone});
        // The frame page, the unused page and any unknown id get a None plan.
        default:
            return {};
    }
}

}  // namespace wizard
