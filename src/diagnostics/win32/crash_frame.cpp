#include "diagnostics/win32/crash_frame.h"

#include "diagnostics/win32/crash_handler.h"
#include "support/win32/windows_api.h"

namespace diagnostics::win32 {
namespace {

RunEnd gEndRun = nullptr;
int gExitCode = 0;
LPTOP_LEVEL_EXCEPTION_FILTER gPrevious = nullptr;
LONG gEntered = 0;

LONG WINAPI ReportAndEnd(EXCEPTION_POINTERS* exception) {
    // A second crash, in the report or on another thread, ends the process
    // at once: the first one is being reported.
    if (::InterlockedExchange(&gEntered, 1) == 0) {
        reportFatalError(exception, "");
        if (gEndRun) gEndRun();
    }
    // Not ExitProcess: the crashed thread may hold the loader's lock.
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(gExitCode));
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void InstallCrashFrame(RunEnd endRun, int exitCode) {
    gEndRun = endRun;
    gExitCode = exitCode;
    gPrevious = ::SetUnhandledExceptionFilter(ReportAndEnd);
}

void RemoveCrashFrame() { ::SetUnhandledExceptionFilter(gPrevious); }

}  // namespace diagnostics::win32
