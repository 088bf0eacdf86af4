// The shell's special folders, as the variable defaults need them. The
// Windows layer reads them from the shell folder keys; empty when unreadable.
#pragma once

#include <string>

namespace setup {

struct ShellFolders {
    std::string startMenuPrograms;  // variable 81
    std::string desktop;            // variable 80
    std::string personal;           // variable 47
    std::string userAppData;        // variable 90
    std::string commonDocuments;    // variable 62
    std::string commonAppData;      // variable 61
};

}  // namespace setup
