// The page wizard's entry. The pages come with the wizard itself; the
// head of the run (dry-run warning, mode line) is written here.
#pragma once

namespace wizard {

void RunWizard(int startPage);

}  // namespace wizard
