// The page wizard's entry: the head of the run in the protocol, then the
// window with its pages until the user or the flow ends it.
#pragma once

#include "wizard/win32/wizard.h"

namespace wizard::win32 {

void RunWizard(const WizardRun& run);

}  // namespace wizard::win32
