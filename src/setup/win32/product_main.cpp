#include "setup/product_main.h"

#include "diagnostics/win32/crash_handler.h"
#include "jobs/job_list.h"
#include "jobs/win32/registry_jobs.h"
#include "run_state/protocol.h"
#include "run_state/requesters.h"
#include "run_state/variables.h"
#include "setup/arguments.h"
#include "setup/defaults.h"
#include "setup/options.h"
#include "setup/run.h"
#include "setup/win32/machine.h"
#include "setup/win32/modes.h"
#include "setup/win32/shell_folders.h"
#include "support/win32/files.h"
#include "support/win32/windows_api.h"
#include "wizard/language.h"
#include "wizard/win32/system_language.h"

namespace setup {
namespace {

constexpr int kTextAdministrator = 107;

// The uninstaller reads the "ops.txt" of the installation, which names the
// product and version it removes. It then leaves the installation
// directory again: a directory that is a process's current directory
// cannot be removed.
bool ReadInstallationArguments(std::string_view commandLine, Machine& machine) {
    const std::string directory = jobs::InstallationDirectory();
    if (directory.empty() || !machine.exists(directory)) return true;
    if (machine.changeDirectory(directory)) {
        run_state::LogPlain(nullptr, "chdir to %#s\n", directory);
    } else {
        run_state::LogError("", "Cannot chdir to %#s\n", directory);
    }
    const bool read = ReadAllArguments(commandLine, machine);
    std::string temp;
    if (support::files::TempDirectory(temp) && !temp.empty()) machine.changeDirectory(temp);
    return read;
}

// An unattended run answers every question itself and lets no system
// notice (a drive without a disk) wait for a person either.
void BeUnattended() {
    run_state::SetRequestersUnattended(true);
    diagnostics::win32::SetFatalReportsUnattended(true);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

void ChooseLanguage() {
    const std::uint32_t systemLanguage = wizard::win32::SystemLanguageId();
    const std::int32_t languageCode = wizard::LanguageCode(Options().languageCode, systemLanguage);
    run_state::SetVariableDefault(run_state::kVarLanguageTag, languageCode == 49 ? "de" : "gb");
    wizard::LoadLanguageTexts(languageCode, systemLanguage);
}

void Finish() {
    PrepareProtocolCopy();
    jobs::ClearJobs();
    run_state::ReleaseVariableTable();
}

}  // namespace

#ifdef NM_CRASH_TESTS
// The crash build's job (tests/crash_build): crashes as the test asks.
void AddTestCrashJob();
#endif

void ProductMain(std::string_view processCommandLine) {
    run_state::CreateVariableTable();
    ResetOptions();
    jobs::ClearJobs();
#ifdef NM_CRASH_TESTS
    AddTestCrashJob();
#endif
    win32::WindowsMachine machine;

    SetBuiltInDefaults(win32::ReadShellFolders());
    SetProductValues();
    run_state::SetVariableNumber(run_state::kVarDstAppSize, kDefaultAppSize);
    run_state::SetVariableNumber(run_state::kVarDoModify, 1);

    bool argumentsRead = ReadAllArguments(processCommandLine, machine);
    if (run_state::GetVariableNumber(run_state::kVarInstallMode) == win32::kModeUninstall)
        argumentsRead = ReadInstallationArguments(processCommandLine, machine) && argumentsRead;
    if (!argumentsRead && CommandLineNamesUnattended(processCommandLine)) Options().unattended = true;
    if (Options().unattended) BeUnattended();
    ChooseLanguage();
    run_state::ListVariables();

    // Without all of its arguments an unattended run would do something
    // else than it was asked to: it does nothing.
    if (Options().unattended && !argumentsRead) {
        run_state::LogError("", "Unattended run with unreadable arguments: nothing done\n");
        Finish();
        return;
    }

    if (Options().administratorCheck && !win32::AdministratorTest()) {
        run_state::AskOk(run_state::ExpandVariable(kTextAdministrator) +
                         "\n\nPlease run this setup in\n +++ Administrator +++ login.");
    }
    win32::StopPinnacleStudioBackground();

    const bool uninstallMode = run_state::GetVariableNumber(run_state::kVarInstallMode) == win32::kModeUninstall;
    if (Options().relaunchFromEntry || (win32::RunsAsUninstaller() && !uninstallMode)) {
        win32::RelaunchUninstaller();
    } else {
        win32::RunSetup();
    }
    Finish();
}

}  // namespace setup
