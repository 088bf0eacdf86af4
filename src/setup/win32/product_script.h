// What this product installs: per mode, the ordered calls that add jobs
// to the job list.
#pragma once

namespace setup::win32 {

void PrepareInstall();
void PrepareUpdate();
void PrepareExtraPack();
void PrepareUninstall();
// Every mode but uninstall, after the mode's own jobs.
void AddCommonJobs();

}  // namespace setup::win32
