#include "wizard/run_wizard.h"

#include "jobs/job.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"

namespace wizard {
namespace {

const char* ModeLine(int mode) {
    switch (mode) {
        case 1: return "Install Mode\n";
        case 2: return "Uninstall Mode\n";
        case 3: return "Update Mode\n";
        case 4: return "ExtraPack Mode\n";
        default: return nullptr;
    }
}

}  // namespace

// The pages open on `startPage` once the wizard's pages exist; until then
// the run ends after the head.
void RunWizard([[maybe_unused]] int startPage) {
    if (run_state::IsDryRun()) run_state::LogWarn("", "DRY is on\n");
    if (const char* line = ModeLine(run_state::GetVariableNumber(run_state::kVarInstallMode)))
        run_state::LogInfo(nullptr, line);
}

}  // namespace wizard
