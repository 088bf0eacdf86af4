/*
 * Decides what a setup run does and runs it: RunSetup takes the install mode from its variable or
 * detects it from the uninstall entry and installed files, prepares the jobs for that mode, picks
 * the wizard's start page, then either runs the jobs silently or opens the wizard. Extra packs
 * first search for an installed product version in range, restoring the name and version variables
 * when none fits. RelaunchUninstaller copies the installed uninstaller to the temporary folder and
 * starts that copy, and the administrator test probes write access by creating and removing test
 * items.
 */
#include "setup/win32/modes.h"

#include "hosts/host_plugin_list.h"
#include "hosts/win32/windows_host_environment.h"
#include "jobs/job_list.h"
#include "jobs/shell_execute_report.h"
#include "jobs/win32/external_setup_job.h"
#include "jobs/win32/registry_jobs.h"
#include "jobs/win32/shell_run.h"
#include "journal/journal.h"
#include "run_state/protocol.h"
#include "run_state/run_outcome.h"
#include "run_state/variables.h"
#include "setup/destination.h"
#include "setup/extra_pack.h"
#include "setup/options.h"
#include "setup/silent_fallback.h"
#include "setup/win32/destination_chooser.h"
#include "setup/win32/destination_machine.h"
#include "setup/win32/product_script.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/version_tag.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"
#include "wizard/win32/run_wizard.h"

namespace setup::win32 {
namespace {

using support::registry::Root;

// Name of the throwaway folder and keys the administrator test creates and deletes again.
constexpr const char* kTestItem = "quorin-tst-item-quorin";
constexpr const char* kCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// Start pages of the wizard.
constexpr int kPageInstall = 1;
constexpr int kPageUninstall = 2;
constexpr int kPageUpdate = 3;
// Pages 17 and 18 show that an update or extra pack found no installation; a silent run treats
// both as nothing to work on.
constexpr int kPageUpdateWithoutInstallation = 17;
constexpr int kPageExtraPackWithoutInstallation = 18;
constexpr int kPageExtraPack = 19;

// Shell start results up to this one are failures.
constexpr int kLastShellFailure = 32;

// Tests one product version: installed, with an existing directory, and
// with the candidate's value present or absent as asked.
bool TestExtraPackVersion(const ExtraPackCandidate& candidate) {
    // TryCandidate sets the product name and, for a range, the path version variable before each
    // call, so every lookup here tests that candidate.
    if (!IsInstalled()) return false;
    const std::string directory = jobs::InstallationDirectory();
    const std::string name = run_state::ExpandVariable(run_state::kVarProductName);
    if (directory.empty()) {
        run_state::LogPlain(nullptr, "Path-String for %s not exist\n", name);
        return false;
    }
    if (!support::files::Exists(directory)) {
        run_state::LogPlain(nullptr, "Path for %s [%s] not exist\n", name, directory);
        return false;
    }
    run_state::LogPlain(nullptr, "Find App %#s\n", run_state::ExpandText("%k1 %k4"));
    // With a value name, the product key must hold that value exactly when valueMustExist is set;
    // e.g. a must-exist candidate whose value is absent logs state 0 and is skipped.
    if (!candidate.valueName.empty()) {
        const bool present = support::registry::ValueExists(Root::Machine, journal::ProductKey(), candidate.valueName);
        if (present != candidate.valueMustExist) {
            run_state::LogPlain(nullptr, "Skip state EP %s [%d]\n", candidate.valueName, present ? 1 : 0);
            return false;
        }
    }
    return true;
}

bool TryCandidate(const ExtraPackCandidate& candidate) {
    run_state::SetVariableText(run_state::kVarProductName, candidate.productName);
    // Without a range only the current path version is tested; otherwise TryVersionRange gets a
    // test that first writes each offered version into the path version variable.
    if (RangeOf(candidate) == VersionRange::None) return TestExtraPackVersion(candidate);
    return TryVersionRange(candidate, [&candidate](const std::string& version) {
        run_state::SetVariableText(run_state::kVarPathVersion, version);
        return TestExtraPackVersion(candidate);
    });
}

// The uninstaller's name without extension; "uninstal" counts as "uninstall".
std::string BaseName(std::string_view file) {
    // Lower-cases ASCII only; e.g. C:\App\Uninstal.EXE gives uninstall, the same as Uninstall.exe.
    std::string name(support::path::RemoveExtension(support::path::FilePart(file)));
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return name == "uninstal" ? "uninstall" : name;
}

bool DirectoryRoundTrip(const std::string& directory) {
    // Removing first means creation is tried on a path that does not exist yet, and the item is
    // removed again whatever the result.
    support::files::RemoveDirectoryTree(directory);
    const bool created = support::files::MakeDirectoryWithParents(directory);
    support::files::RemoveDirectoryTree(directory);
    return created;
}

bool RegistryRoundTrip(const std::string& key) {
    // The same round trip in the machine hive: only whether the key could be created counts.
    support::registry::DeleteKeyTree(Root::Machine, key);
    const bool created = support::registry::CreateKey(Root::Machine, key);
    support::registry::DeleteKeyTree(Root::Machine, key);
    return created;
}

// The silent run with the host jobs of the list; what it fell back for, if it did.
SilentFallback RunSilently(int mode, hosts::HostPluginList* hostList) {
    run_state::LogInfo(nullptr, "Use silent mode\n");
    WindowsDestinationMachine drives;
    // INSTALLDIR chooses the folder of an install; the other modes work on
    // the folder of the installation they found.
    const bool checkGivenFolder = mode == kModeInstall && Options().installDirectoryGiven;
    // A given install folder that is refused short-circuits the test, so SilentDestination is not
    // called for it.
    if ((checkGivenFolder && !AcceptGivenInstallDirectory(drives)) || !SilentDestination(drives)) {
        run_state::LogWarn("", "Cannot get destination-path for silent install. Fallback to standard-install mode.\n");
        return SilentFallback::NoDestination;
    }
    // The list stays for the wizard should the run fall back to it.
    if (hostList) hostList->createHostJobs();
    jobs::LogJobList();
    // A false result from the silent job run, whether failed or cancelled, is reported as
    // JobsFailed.
    if (jobs::ProcessJobsSilently()) return SilentFallback::None;
    run_state::LogError("", "Silent-Installation cancled. Fallback to standard-install mode.\n");
    return SilentFallback::JobsFailed;
}

// What the wizard's error page says, said before the wizard opens.
void LogMissingInstallation(int startPage) {
    if (startPage == kPageUpdateWithoutInstallation) run_state::LogError("", "Missing installation for update\n");
    if (startPage == kPageExtraPackWithoutInstallation)
        run_state::LogError("", "Missing installation for extra-pack\n");
}

// Starts the copy of the uninstaller as the shell's "open" does; a start
// that fails is shown like any other.
bool StartUninstallerCopy(const std::string& target, const std::string& parameters) {
    run_state::LogPlain(nullptr, "Run: (%s) %s %#S\n", "", target, parameters);
    const int result = jobs::win32::ShellOpen(target, parameters, "", SW_SHOWNORMAL);
    jobs::ReportShellExecute(target, result);
    // Shell results of 32 or less are failures, so e.g. 2 gives false and 42 gives true.
    return result > kLastShellFailure;
}

void AddRunConfigureJob() {
    // Adds the configure step, a program in the folder of variable 19, the variable INSTALLDIR
    // sets.
    jobs::AddJob("", 0, jobs::MakeExternalSetupJob("@Run Configure", "%k19\\filename.exe", ""));
}

// The relaunched uninstaller runs from the temporary folder and cannot
// delete itself; Windows removes it at the next start.
void ScheduleRemovalOfTemporaryUninstaller() {
    std::string own;
    std::string temp;
    if (!support::files::OwnProgramPath(own) || !support::files::TempDirectory(temp) || temp.empty()) return;
    // Only a process running from the temporary folder itself, in a run that modifies, marks its
    // file for deletion at the next restart; a dry run leaves it.
    if (!support::path::EqualsNoCase(support::path::PathPart(own), temp)) return;
    if (run_state::GetVariableNumber(run_state::kVarDoModify) == 0) return;
    MoveFileExW(support::win32::Wide(own).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

// The wizard with the run's host list and the destination checks.
void RunWizardOn(int startPage, hosts::HostPluginList* hostList) {
    PageDestinationChooser destination;
    wizard::win32::WizardRun run;
    run.startPage = startPage;
    run.hostList = hostList;
    run.destination = &destination;
    run.switches.hideUpdateUrl = Options().hideUpdateUrl;
    run.switches.hideStartButton = Options().hideStartButton;
    wizard::win32::RunWizard(run);
}

}  // namespace

const char* InstallModeName(int mode) {
    switch (mode) {
        case kModeNone: return "none";
        case kModeInstall: return "install";
        case kModeUninstall: return "uninstall";
        case kModeUpdate: return "update";
        case kModeExtraPack: return "extra pack";
    }
    return "unknown";
}

bool IsInstalled() { return jobs::IsUninstallEntryPresent(); }

int DetectMode() {
    // No uninstall entry, no recorded directory, a missing directory or, when the file named by
    // variables 18 and 26 exists, a missing program file all mean a fresh install; otherwise the
    // installation counts for update.
    if (!IsInstalled()) return kModeInstall;
    const std::string directory = jobs::InstallationDirectory();
    if (directory.empty()) return kModeInstall;
    if (!support::files::Exists(directory)) {
        run_state::LogError("", "SoftwareInstallDir %#s defined, but not exists\n", directory);
        return kModeInstall;
    }
    if (support::files::Exists(run_state::ExpandText("%k18\\%k26"))) {
        const std::string installed =
            support::path::Join(directory, run_state::ExpandVariable(run_state::kVarKickstartExeName));
        if (!support::files::Exists(installed)) {
            run_state::LogError("", "SoftwareInstall+Exe %#s defined, but not exists\n", installed);
            return kModeInstall;
        }
    }
    return kModeUpdate;
}

bool DetectExtraPackTarget() {
    run_state::LogPlain(nullptr, "Detect Installation-Destination:\n");
    // The name and version are saved because TryCandidate overwrites them; they are put back only
    // when no candidate matches, so a match leaves its values in place for the later steps.
    const std::string previousName = run_state::GetVariableText(run_state::kVarProductName);
    const std::string previousVersion = run_state::GetVariableText(run_state::kVarPathVersion);
    ExtraPackCandidate candidate;
    candidate.productName = "Nivelmark";
    candidate.lowest = support::ParseVersionText(run_state::ExpandVariable(run_state::kVarExtraPackMinVer));
    candidate.highest = support::ParseVersionText(run_state::ExpandVariable(run_state::kVarExtraPackMaxVer));
    candidate.tryRange = true;
    if (RangeOf(candidate) == VersionRange::TooWide) {
        // Both candidates share the range: nothing is tried, as if nothing were installed.
        run_state::LogError("", "ExtraPack version range %u.%u - %u.%u spans more than %u major versions\n",
                            candidate.lowest.major, candidate.lowest.minor, candidate.highest.major,
                            candidate.highest.minor, static_cast<std::uint32_t>(kMaxExtraPackMajors));
        return false;
    }
    // The first try has no value name, so only installation and directory are tested; the second
    // also requires the extra-pack value to exist in the product key.
    if (TryCandidate(candidate)) return true;
    candidate.valueName = run_state::ExpandVariable(run_state::kVarExtraPackName);
    candidate.valueMustExist = true;
    if (TryCandidate(candidate)) return true;
    run_state::SetVariableText(run_state::kVarProductName, previousName);
    run_state::SetVariableText(run_state::kVarPathVersion, previousVersion);
    return false;
}

bool AdministratorTest() {
    std::string programFiles;
    // Without a readable program files path the test fails before creating anything.
    if (!support::registry::ReadString(Root::Machine, kCurrentVersionKey, "ProgramFilesDir", programFiles) ||
        programFiles.empty())
        return false;
    const bool files = DirectoryRoundTrip(support::path::Join(programFiles, kTestItem));
    const bool uninstallKey = RegistryRoundTrip(std::string(kUninstallKey) + "\\" + kTestItem);
    const bool controlKey = RegistryRoundTrip(std::string("System\\CurrentControlSet\\Control\\") + kTestItem);
    // All three probes always run; the test passes only if each item could be created.
    return files && uninstallKey && controlKey;
}

bool RunsAsUninstaller() {
    std::string own;
    if (!support::files::OwnProgramPath(own)) return false;
    // Compares file names only, so the check holds wherever the uninstaller was started from.
    return BaseName(own) == BaseName(run_state::ExpandVariable(run_state::kVarUninstallName));
}

void RelaunchUninstaller() {
    const std::string directory = jobs::InstallationDirectory();
    if (directory.empty()) {
        run_state::LogError("", "Missing Registry_SoftwareInstallDir\n");
        run_state::ReportRunFailure(run_state::ExitCode::InstallationMissing);
        return;
    }
    const std::string name = run_state::ExpandVariable(run_state::kVarUninstallName);
    const std::string source = support::path::Join(directory, name);
    std::string temp;
    // Without a temporary folder the copy goes to the root of drive C.
    if (!support::files::TempDirectory(temp) || temp.empty()) temp = "c:\\";
    const std::string target = support::path::Join(temp, name);
    support::files::MakeDirectoryWithParents(temp);
    if (!support::files::Copy(source, target, support::files::CopyMode::Overwrite)) {
        run_state::LogError("", "Copy %#s -> %#s:%s\n", source, target, support::LastErrorText());
        run_state::ReportRunFailure(run_state::ExitCode::RelaunchFailed);
        return;
    }
    // The copy receives path version and product name first, then the mode words; e.g. a silent
    // run whose modify variable is 0 ends in uninstall silent dry.
    std::string parameters = run_state::FormatVariables("PATHVERSION \"%s\" MAINNAME \"%s\" ",
                                                        run_state::ExpandVariable(run_state::kVarPathVersion),
                                                        run_state::ExpandVariable(run_state::kVarProductName));
    parameters += "uninstall";
    if (Options().silent) parameters += " silent";
    if (Options().unattended) parameters += " unattended";
    if (run_state::GetVariableNumber(run_state::kVarDoModify) == 0) parameters += " dry";
    // This process's outcome is the start of the copy; the uninstall's
    // own outcome is the copy's exit code.
    if (!StartUninstallerCopy(target, parameters)) run_state::ReportRunFailure(run_state::ExitCode::RelaunchFailed);
}

void RunSetup() {
    // A mode already in the variable is kept; only kModeNone triggers detection, and the detected
    // mode is stored back.
    int mode = run_state::GetVariableNumber(run_state::kVarInstallMode);
    if (mode == kModeNone) {
        mode = DetectMode();
        run_state::SetVariableNumber(run_state::kVarInstallMode, mode);
    }
    bool installationFound = true;
    if (mode == kModeExtraPack) {
        installationFound = DetectExtraPackTarget();
        run_state::ListVariables();
    }
    // Stores the size in whole mebibytes plus one; e.g. 5,000,000 bytes gives 4 + 1 = 5, and
    // exactly 1,048,576 gives 2.
    run_state::SetVariableFormatted(run_state::kVarDstAppSize, "%DMBytes",
                                    run_state::GetVariableNumber(run_state::kVarDstAppSize) / 1'048'576 + 1);
    // Host editors; an uninstall removes only what its journal lists.
    hosts::HostPluginListPtr hostList;
    if (mode != kModeUninstall)
        hostList = hosts::CreateHostPluginList(hosts::win32::RunHostEnvironment(), Options().hosts);

    int startPage = kPageInstall;
    switch (mode) {
        case kModeInstall: PrepareInstall(); break;
        case kModeUninstall:
            ScheduleRemovalOfTemporaryUninstaller();
            PrepareUninstall();
            startPage = kPageUninstall;
            break;
        case kModeUpdate:
            // Detection runs again, so an update asked for without a usable installation opens the
            // missing-installation page instead.
            if (DetectMode() == kModeUpdate) {
                PrepareUpdate();
                startPage = kPageUpdate;
            } else {
                startPage = kPageUpdateWithoutInstallation;
            }
            break;
        case kModeExtraPack:
            // An extra pack needs both a matched product version and a detected installation.
            if (installationFound && DetectMode() == kModeUpdate) {
                PrepareExtraPack();
                startPage = kPageExtraPack;
            } else {
                startPage = kPageExtraPackWithoutInstallation;
            }
            break;
    }
    if (mode != kModeUninstall) {
        AddCommonJobs();
        AddRunConfigureJob();
    }
    // PAGE overrides the chosen page, including in silent mode, and it does so before the
    // nothing-to-work-on test, so PAGE 17 or 18 alone makes a silent run end as
    // InstallationMissing.
    if (Options().startPage > 0) startPage = Options().startPage;

    // A silent run needs an installation to work on in update and
    // extra-pack mode; without one it falls back to the wizard's notice.
    const bool nothingToWorkOn = startPage == kPageUpdateWithoutInstallation ||
                                 startPage == kPageExtraPackWithoutInstallation;
    if (Options().silent) {
        const SilentFallback fallback =
            nothingToWorkOn ? SilentFallback::InstallationMissing : RunSilently(mode, hostList.get());
        // On fallback the failure code is reported before any wizard opens; an unattended run
        // stops there with that code, otherwise the wizard opens at the same start page.
        if (fallback == SilentFallback::None) return;
        LogMissingInstallation(startPage);
        run_state::ReportRunFailure(ExitCodeOf(fallback));
        if (Options().unattended) {
            run_state::LogWarn("", "Unattended: no wizard after the fallback (%s)\n", SilentFallbackName(fallback));
            return;
        }
    }
    // Non-silent runs, and silent runs that fell back without unattended, reach the wizard.
    RunWizardOn(startPage, hostList.get());
}

}  // namespace setup::win32
