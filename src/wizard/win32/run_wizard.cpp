/*
 * Logs the wizard head, then builds the wizard and runs it until it ends.
 */
#include "wizard/win32/run_wizard.h"

#include "wizard/wizard_head.h"

namespace wizard::win32 {

void RunWizard(const WizardRun& run) {
    LogWizardHead();
    Wizard wizard(run);
    wizard.Run();
}

}  // namespace wizard::win32
