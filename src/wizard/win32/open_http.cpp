/*
 * Opens an address that LogOpenHttp accepts through the shell, with the given window as parent,
 * and reports the shell's result; a refused address goes no further.
 */
#include "wizard/win32/open_http.h"

#include "jobs/shell_execute_report.h"
#include "jobs/win32/shell_run.h"
#include "wizard/open_http.h"

namespace wizard::win32 {

void OpenHttp(const std::string& address, HWND window) {
    if (!LogOpenHttp(address)) return;
    const int result = jobs::win32::ShellOpen(address, "", "", SW_SHOWNORMAL, window);
    jobs::ReportShellExecute(address, result);
}

}  // namespace wizard::win32
