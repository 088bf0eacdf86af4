/*
 * Wraps the shell's "open" verb. ShellOpen calls ShellExecuteW inside a COM apartment and returns
 * its numeric result. OpenHttp and RunProgram log the request and pass that result to
 * ReportShellExecute. Empty parameters or an empty directory are passed as null, so the shell uses
 * its defaults.
 */
#include "jobs/win32/shell_run.h"

#include "jobs/shell_execute_report.h"
#include "jobs/win32/com_scope.h"
#include "run_state/protocol.h"
#include "support/win32/wide.h"

#include <shellapi.h>

namespace jobs::win32 {

using support::win32::Wide;

int ShellOpen(const std::string& file, const std::string& parameters, const std::string& directory,
              int showCommand, HWND window) {
    // Some handlers the shell picks are COM objects that need an apartment.
    ComApartment apartment;
    const std::wstring wideFile = Wide(file);
    const std::wstring wideParameters = Wide(parameters);
    const std::wstring wideDirectory = Wide(directory);
    const HINSTANCE result =
        ::ShellExecuteW(window, L"open", wideFile.c_str(), parameters.empty() ? nullptr : wideParameters.c_str(),
                        directory.empty() ? nullptr : wideDirectory.c_str(), showCommand);
    // ShellExecute returns an HINSTANCE only for compatibility; its value is a number such as 2
    // for file not found, or a value above 32 on success.
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

void OpenHttp(const std::string& address, HWND window) {
    run_state::LogPlain(nullptr, "OpenHttp: %#S\n", address);
    ReportShellExecute(address, ShellOpen(address, "", "", SW_SHOWNORMAL, window));
}

void RunProgram(const std::string& program, const std::string& parameters, const std::string& directory,
                int showCommand, HWND window) {
    run_state::LogPlain(nullptr, "Run: (%s) %s %#S\n", "", program, parameters);
    ReportShellExecute(program, ShellOpen(program, parameters, directory, showCommand, window));
}

}  // namespace jobs::win32
