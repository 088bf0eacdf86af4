// Shell shortcuts of the installation: each one is made from four texts
// with %k references and recorded for the uninstall.
#pragma once

#include <string_view>

namespace jobs {

// Makes "<link folder>\<link name>.lnk" pointing to the target file in the
// target folder (either may be empty; an "http:" or "ftp:" target is an
// address). Creates the link folder first, in a dry run too; a real run
// records the link and a link folder it created. Failures are logged and
// the installation goes on: always true.
bool MakeShortcut(std::string_view linkName, std::string_view linkFolder, std::string_view targetFile,
                  std::string_view targetFolder);

}  // namespace jobs
