// Adds the shortcut jobs of the installation to the job list.
#pragma once

namespace jobs {

// The program's shortcuts as the user chose them: a chosen one is added
// (again, under its job name, so never twice), one not chosen is withdrawn.
void AddAppShortcutJobs(bool startMenu, bool desktop);

// The product's extra shortcut (variables 77 and 78) in the places that the
// letters of variable 79 name; nothing without a name in variable 77.
void AddExtraShortcutJobs();

}  // namespace jobs
