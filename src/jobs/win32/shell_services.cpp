/*
 * Connects the error requester's help-page opener to the shell's OpenHttp, using no owner window.
 */
#include "jobs/win32/shell_services.h"

#include "jobs/error_requester.h"
#include "jobs/win32/shell_run.h"

namespace jobs {

void InstallShellServices() {
    SetHelpPageOpener([](const std::string& address) { win32::OpenHttp(address); });
}

}  // namespace jobs
