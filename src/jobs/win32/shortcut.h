// Shell shortcuts of the installation: each one is made from four texts
// with %k references and recorded for the uninstall.
#pragma once

#include <string_view>

namespace jobs {

// Makes "<link folder>\<link name>.lnk" pointing to the target file in the
// target folder (either may be empty; an "http:" or "ftp:" target is an
// address). A real run creates the link folder and records the link and
// every folder it created; a dry run only writes its "DRY link" line.
// Failures are logged and the installation goes on: always true.
bool MakeShortcut(std::string_view linkName, std::string_view linkFolder, std::string_view targetFile,
                  std::string_view targetFolder);

}  // namespace jobs
