// The head of a wizard run: the dry-run warning and the mode line in the
// protocol, and the window title of the mode.
#pragma once

namespace wizard {

void LogWizardHead();

// The text id of the window title of a mode (2 for install and extra pack,
// 17 for uninstall, 27 for update).
int WindowTitleText(int mode);

}  // namespace wizard
