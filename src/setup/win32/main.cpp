// The process entry: start-up, the product main procedure and the stop, in
// this order. The exit code is the run's outcome (run_state/run_outcome.h).
#include <exception>
#include <string_view>

#include "diagnostics/win32/crash_frame.h"
#include "diagnostics/win32/stack_walker.h"
#include "diagnostics/win32/support_mail.h"
#include "jobs/error_requester.h"
#include "jobs/win32/shell_services.h"
#include "run_state/protocol.h"
#include "run_state/run_outcome.h"
#include "run_state/win32/protocol_environment.h"
#include "setup/product_main.h"
#include "setup/run.h"
#include "setup/win32/system_facts.h"
#include "support/win32/ansi_code_page.h"
#include "support/win32/instance.h"
#include "support/win32/kprintf_platform.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"
#include "wizard/win32/message_box_requester.h"

namespace {

// The setup is started from download folders with administrator rights: a
// DLL planted beside it must never be loaded, so the DLL search is limited
// to the system folder before anything else can load a library.
void RestrictDllSearch() {
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto setDefault = kernel ? reinterpret_cast<SetDefaultDllDirectoriesFn>(
                                   reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                             : nullptr;
    if (setDefault) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryW(L"");  // also drops the current directory on systems without the call above
}

// No exception may end the process unrecorded: it is written into the
// protocol and the run ends with the crash code after its stop lines.
void ProductMainRecorded(std::string_view commandLine) {
    try {
        setup::ProductMain(commandLine);
    } catch (const std::exception& exception) {
        run_state::LogError("", "Unexpected exception: %s\n", exception.what());
        run_state::ReportRunFailure(run_state::ExitCode::Crash);
    } catch (...) {
        run_state::LogError("", "Unexpected exception\n");
        run_state::ReportRunFailure(run_state::ExitCode::Crash);
    }
}

void PrintCrashReport(std::string_view text) { run_state::LogPlain(nullptr, "%s", text); }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    RestrictDllSearch();
    support::win32::SetInstance(instance);
    support::win32::InstallAnsiConverter();
    support::win32::InstallKprintfPlatform();
    static wizard::win32::MessageBoxRequester requesters;
    run_state::SetRequesterBackend(&requesters);
    jobs::InstallShellServices();

    static run_state::win32::WindowsProtocolEnvironment environment;
    setup::RunFacts facts;
    facts.tickCount = GetTickCount();
    if (const wchar_t* commandLine = GetCommandLineW()) {
        facts.commandLineKnown = true;
        facts.commandLine = support::win32::Narrow(commandLine);
    }
    facts.system = setup::win32::GatherSystemFacts();

    setup::RunStart(environment, facts);
    jobs::SetSupportMailStarter(diagnostics::win32::StartSupportMail);
    diagnostics::win32::SetCrashOutputHook(PrintCrashReport);
    diagnostics::win32::InstallCrashFrame(setup::RunAbort, static_cast<int>(run_state::ExitCode::Crash));
    ProductMainRecorded(facts.commandLine);
    diagnostics::win32::RemoveCrashFrame();
    diagnostics::win32::SetCrashOutputHook(nullptr);
    setup::RunStop();
    return static_cast<int>(run_state::RunExitCode());
}
