// The job "make uninstall-ops", which writes the header file "ops.txt" into
// the program directory, and the copy of the setup program that becomes
// the uninstall program beside it.
#pragma once

#include <string>

namespace uninstall {

// The function of "make uninstall-ops": writes the header to the protocol
// and, in a real run, into the program directory. Always true: without the
// file the uninstall entry's command line still names product and version.
bool MakeUninstallOps();

// When "nivelmark-setup.exe" is in the current directory: its copy to the
// uninstall program's path (listed with `description`) and the job "make
// uninstall-ops".
void AddUninstallOpsJobs(const std::string& description);

}  // namespace uninstall
