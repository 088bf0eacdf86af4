/*
 * Writes the first protocol lines of a wizard run, a dry-run warning when that is on and then one
 * line naming the mode, and maps a mode number to the text id of its window title.
 */
#include "wizard/wizard_head.h"

#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "wizard/page_ids.h"

namespace wizard {
namespace {

// Modes without pages of their own are shown as an install.
const char* ModeLine(int mode) {
    switch (mode) {
        case kWizardUninstall:
            return "Uninstall Mode\n";
        case kWizardUpdate:
            return "Update Mode\n";
        case kWizardExtraPack:
            return "ExtraPack Mode\n";
        default:
            return "Install Mode\n";
    }
}

}  // namespace

void LogWizardHead() {
    if (run_state::IsDryRun()) run_state::LogWarn("", "DRY is on\n");
    // The mode is read from the variable table at call time; any value other than uninstall,
    // update or extra pack is logged as an install.
    run_state::LogInfo(nullptr, ModeLine(run_state::GetVariableNumber(run_state::kVarInstallMode)));
}

int WindowTitleText(int mode) {
    switch (mode) {
        case kWizardUninstall:
            return 17;
        case kWizardUpdate:
            return 27;
        default:
            return 2;
    }
}

}  // namespace wizard
