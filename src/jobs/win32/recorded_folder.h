// Folders that jobs make: each one that was not there before is recorded,
// so that the uninstall takes it away again once it is empty; a dry run
// makes none.
#pragma once

#include <string>

namespace jobs {

// Makes the folder with its missing parents. With `record` a real run
// records every folder it made under "copy-dir"; a dry run makes nothing
// and writes the "DRY AddUninstall 'copy-dir'" line of each folder it would
// make (once per run). False, with the cause as the support library's last
// error, when the folder cannot be made.
bool MakeFolderRecorded(const std::string& path, bool record);

}  // namespace jobs
