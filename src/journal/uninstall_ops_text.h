// The header file "ops.txt" that an installation leaves in its program
// directory: the uninstall program reads it as its arguments file and so
// learns which product and version it has to remove.
#pragma once

#include <string>

namespace journal {

inline constexpr const char* kUninstallOpsFileName = "ops.txt";

// "ADMIN", then PRODUCTVERSION, PATHVERSION, PRODUCTNAME and MAINNAME from
// variables 60, 4, 63 and 1, each only when it expands to a text. The values
// are quoted and escaped, so the arguments file reader reads each back whole.
std::string UninstallOpsText();

}  // namespace journal
