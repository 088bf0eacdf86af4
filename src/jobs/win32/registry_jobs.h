// The named jobs that create and delete the product key and the product's
// entry in Windows' list of installed programs, and the readers of both.
// Each job function carries its job's name.
#pragma once

#include <string>

namespace jobs {

// Creates the product key and writes "path" (the program directory). False
// only when the key cannot be created.
bool Registry_MakeSoftwareItem();
// Writes the uninstall entry with a new product code. False only when its
// key cannot be created.
bool Registry_AddAppInstall();
// Delete the product key (the journal with it) and the uninstall entry;
// true also when they are missing.
bool Registry_RemSoftwareItem();
bool Registry_RemAppInstall();

// Adds "Registry_MakeSoftwareItem" and "Registry_AddAppInstall" (install).
void AddInstallRegistryJobs();
// Adds "Registry_RemSoftwareItem" and "Registry_RemAppInstall" (uninstall).
void AddUninstallRegistryJobs();

// The "path" of the product key; empty when missing.
std::string InstallationDirectory();
// True when the uninstall entry has a "DisplayName".
bool IsUninstallEntryPresent();

}  // namespace jobs
