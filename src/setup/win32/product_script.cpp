#include "setup/win32/product_script.h"

#include <memory>
#include <string>
#include <vector>

#include "jobs/call_job.h"
#include "jobs/copy_flags.h"
#include "jobs/copy_job.h"
#include "jobs/job_list.h"
#include "jobs/registry_value_job.h"
#include "jobs/win32/codec_job.h"
#include "jobs/win32/configure_file.h"
#include "jobs/win32/registry_jobs.h"
#include "jobs/win32/shell_run.h"
#include "jobs/win32/shortcut.h"
#include "jobs/win32/shortcut_jobs.h"
#include "journal/item_list.h"
#include "journal/journal.h"
#include "journal/undo_record.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "setup/defaults.h"
#include "setup/options.h"
#include "support/path_text.h"
#include "support/version_tag.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "uninstall/remove_job.h"
#include "uninstall/win32/replay.h"
#include "uninstall/win32/uninstall_ops.h"
#include "wizard/language.h"
#include "wizard/win32/system_language.h"

namespace setup::win32 {
namespace {

using jobs::AddJob;
using support::registry::Root;

constexpr const char* kProgramPattern = "*.exe;*.dll";
constexpr const char* kManifestPattern = "*.manifest";
constexpr const char* kReferenceImagePattern = "*.jpg;*.tif;*.tga;*.png";
constexpr const char* kFeedbackAddress = "https://www.quorin.example/feedback/%k57/%k1-%d.html";
constexpr const char* kMowDirectory = "current-mow";

// Copy flags of the copy groups.
constexpr jobs::CopyFlags kProgramTreeFlags = jobs::kCopyTree | jobs::kCopyVersion | jobs::kCopyTime;
constexpr jobs::CopyFlags kReplaceFlags = kProgramTreeFlags | jobs::kCopyUpdateOnly;
constexpr jobs::CopyFlags kManifestFlags = jobs::kCopyTree | jobs::kCopyTime;
constexpr jobs::CopyFlags kMainProgramFlags = jobs::kCopyVersion;
// Data trees record every file they copy, and the folders they create go
// only when they are empty: the user keeps the projects saved there, and
// another version that shares the folder keeps its files.
constexpr jobs::CopyFlags kDataTreeFlags = kProgramTreeFlags | jobs::kCopyRecord;

bool Exists(const std::string& path) { return support::files::Exists(run_state::ExpandText(path)); }

void AddCopy(std::string_view key, int priority, std::string description, std::string source,
             std::string destination, jobs::CopyFlags flags, std::string pattern, int weight) {
    AddJob(key, priority,
           std::make_unique<jobs::T_CopyJob>(std::move(description), std::move(source), std::move(destination), flags,
                                             std::move(pattern), weight));
}

void AddProgramFileJobs() {
    if (Exists("%k18\\%k26")) {
        AddCopy("", 100, "%k168", "%k18", "%k19", kProgramTreeFlags, kProgramPattern, 100);
        AddCopy("", 100, "@Copy Manifest-Files", "%k18", "%k19", kManifestFlags, kManifestPattern, 5);
        jobs::AddConfigureFileJob();
    }
    if (Exists("%k18")) AddCopy("", 100, "%k169", "%k18\\nivelmark.exe", "%k19\\nivelmark.exe", kMainProgramFlags, "", 1);
}

void AddApplicationDataJobs() {
    // The raw text of variable 18 is the path, as the package gives it.
    if (support::files::Exists(run_state::GetVariableText(run_state::kVarSrcAppPath)))
        AddCopy(kApplicationDataPattern, 98, "%k172", "%k18", "%k19", kProgramTreeFlags, kApplicationDataPattern, 200);
    // The same key: replacement files replace the full copy of the data.
    if (support::files::Exists(kMowDirectory))
        AddCopy(kApplicationDataPattern, 97, "@Replace exists app files", kMowDirectory, "%k19", kReplaceFlags,
                kApplicationDataPattern, 20);
}

void AddDataCopyJobs(bool withUninstallOps) {
    AddCopy("Copy Files", 98, "%k170", "%k51", "%k52", jobs::kCopyTree | jobs::kCopyTime, "%k53", 50);
    if (withUninstallOps) uninstall::AddUninstallOpsJobs("%k174");
    AddCopy("", 97, "%k173", "%k49", "%k48", kDataTreeFlags, "%k50", 50);
    AddCopy("", 97, "%k172", "%k73", "%k75", kDataTreeFlags, "", 50);
    AddCopy("", 97, "%k172", "%k74", "%k76", kDataTreeFlags, "", 50);
    jobs::AddExtraShortcutJobs();  // adds nothing without a name in variable 77
}

struct HelpFile {
    int languageCode;
    const char* file;
    const char* shortcutName;
};

constexpr HelpFile kHelpFiles[] = {
    {49, "de\\nivelmark-studio.chm", "Nivelmark + Studio"},
    {44, "gb\\nivelmark-studio.chm", "Nivelmark + Studio"},
    {33, "fr\\nivelmark-studio.chm", "Nivelmark + Studio"},
};

std::int32_t gLanguageCode = 0;

bool MakeExtraHelpShortcuts() {
    const std::string directory = run_state::ExpandText("%k19\\extrahelp");
    if (gLanguageCode == 0 || directory.empty()) {
        run_state::LogWarn("", "Skip shortcut for extra-help\n");
        return true;
    }
    for (const HelpFile& help : kHelpFiles) {
        if (help.languageCode != gLanguageCode) continue;
        if (!support::files::Exists(directory + "\\" + help.file)) continue;
        jobs::MakeShortcut(help.shortcutName, "%k80", help.file, directory);
        jobs::MakeShortcut(help.shortcutName, "%k81\\%k24", help.file, directory);
        break;
    }
    return true;
}

void AddExtraHelpJob() {
    if (!Exists("%k18\\extrahelp")) return;
    gLanguageCode = wizard::LanguageCode(Options().languageCode, wizard::win32::SystemLanguageId());
    AddJob("", 0, jobs::MakeCallJob("@ExtraHelp", "Extra Help", MakeExtraHelpShortcuts, false));
}

// The file association of the project files. Its values are written by
// value jobs, which record nothing; the record job after them records each
// value, so that the uninstall does not leave ".nvpj" pointing at a deleted
// program, and each key that was missing when the jobs were planned. Another
// program may add to those keys (an "Open with" list): they go only when
// nothing else is left in them, and a key that was there before stays.
struct ProjectTypeValue {
    const char* jobKey;
    const char* key;
    const char* data;
};
constexpr ProjectTypeValue kProjectTypeValues[] = {
    {"@Nvpj-1", ".nvpj", "NVPJFile"},
    {"@Nvpj-2", "NVPJFile", "Nivelmark Project"},
    {"@Nvpj-3", "NVPJFile\\DefaultIcon", "%k19\\vx-guiexp.dll,176"},
    {"@Nvpj-4", "NVPJFile\\Shell", "Open"},
    {"@Nvpj-5", "NVPJFile\\Shell\\Open\\Command", "\"%k19\\nivelmark.exe\" FILE \"%%1\""},
};
// Every key the values make, parents included.
constexpr const char* kProjectTypeKeys[] = {
    ".nvpj",           "NVPJFile",           "NVPJFile\\DefaultIcon",
    "NVPJFile\\Shell", "NVPJFile\\Shell\\Open", "NVPJFile\\Shell\\Open\\Command",
};
constexpr const char* kMachineClasses = "SOFTWARE\\Classes\\";

void RecordItem(const char* kind, const std::string& item) {
    if (run_state::IsDryRun()) {
        run_state::LogPlain(nullptr, "DRY AddUninstall '%s' <- %#s\n", kind, item);
    } else {
        journal::AddUninstall(kind, item);
    }
}

bool RecordProjectTypeEntries(const std::vector<std::string>& newKeys) {
    // A value item is its key path, "\" and the value name: empty for the
    // default value.
    for (const ProjectTypeValue& value : kProjectTypeValues)
        RecordItem(journal::kKindRegKeyMachine, std::string(kMachineClasses) + value.key + "\\");
    for (const std::string& key : newKeys) RecordItem(journal::kKindRegDirMachineEmpty, key);
    return true;
}

void AddProjectTypeJobs() {
    std::vector<std::string> newKeys;
    for (const char* key : kProjectTypeKeys) {
        const std::string machineKey = std::string(kMachineClasses) + key;
        if (!support::registry::KeyExists(Root::Machine, machineKey)) newKeys.push_back(machineKey);
    }
    for (const ProjectTypeValue& v : kProjectTypeValues)
        AddJob(v.jobKey, 0, std::make_unique<jobs::T_RegistryValueJob>("", Root::Classes, v.key, "", v.data));
    AddJob("@Nvpj-Record", 0,
           jobs::MakeCallJob("", "@Record Nvpj keys", [newKeys] { return RecordProjectTypeEntries(newKeys); }, false));
}

// Every folder that the uninstall journal records, and the program folder
// that the uninstall removes: the journal keeps ";"-separated lists, so a
// folder with ";" would come back as two, the first perhaps the user's.
constexpr const char* kRecordedDestinations[] = {
    "%k19", "%k48", "%k75", "%k76", "%k80", "%k81\\%k24", "%k90\\Quorin\\%k89",
};

void LogUnstorableDestination(const std::string& path) {
    run_state::LogError("", "Destination %#s holds \";\", which the uninstall journal cannot record whole\n", path);
}

bool CheckRecordedDestinations() {
    bool storable = true;
    for (const char* destination : kRecordedDestinations) {
        const std::string path = run_state::ExpandText(destination);
        if (journal::IsStorableItem(path)) continue;
        LogUnstorableDestination(path);
        storable = false;
    }
    return storable;
}

// Before anything is copied: a refused destination stops the run.
void AddDestinationCheckJob() {
    constexpr int kBeforeEveryJob = 1000;
    AddJob("", kBeforeEveryJob,
           jobs::MakeCallJob("@Check recorded destinations", "Check recorded destinations", CheckRecordedDestinations,
                             false));
}

// Major * 10 + minor of the product version: "4.0" gives 40.
int FeedbackPageNumber() {
    const support::VersionTriple version =
        support::ParseVersionText(run_state::ExpandVariable(run_state::kVarProductVersion));
    return static_cast<int>(version.major * 10 + version.minor);
}

// The maker's folder that held the program directory goes with it when
// nothing else is left in it.
bool RemoveEmptyMakerFolder() {
    const std::string program = run_state::ExpandVariable(run_state::kVarDstEnterAppPath);
    const std::string parent(support::path::PathPart(program));
    if (!parent.empty() && parent != program && support::files::Exists(parent))
        support::files::RemoveEmptyDirectory(parent);
    return true;
}

bool AskCustomer() {
    const std::string address = run_state::FormatVariables(kFeedbackAddress, FeedbackPageNumber());
    if (run_state::IsDryRun()) {
        run_state::LogPlain(nullptr, "DRY: open %#s\n", address);
        return true;
    }
    jobs::win32::OpenHttp(address);  // writes its "OpenHttp:" line
    return true;
}

// The program folder as the installation recorded it: a "%" in it is no
// conversion, and a folder with ";" (which the removal would take for two)
// is left alone.
void AddProgramFolderRemoval(const std::string& directory) {
    if (!journal::IsStorableItem(directory)) {
        LogUnstorableDestination(directory);
        return;
    }
    if (auto removal = uninstall::MakeRemoveJob("%k179", run_state::LiteralForExpansion(directory), 10, false))
        AddJob("", 99, std::move(removal));
}

void PrepareUpdateJobs(bool extraPack) {
    const std::string directory = jobs::InstallationDirectory();
    if (!directory.empty()) {
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, run_state::LiteralForExpansion(directory));
        run_state::SetVariableGiven(run_state::kVarDstEnterAppPath);
    }
    AddDestinationCheckJob();
    const bool copyApplication = Options().copyApplication;
    if (copyApplication) {
        AddProgramFileJobs();
        AddApplicationDataJobs();
    }
    if (copyApplication && !extraPack) uninstall::AddUninstallOpsJobs("%k174");
    AddDataCopyJobs(false);
    AddExtraHelpJob();
}

}  // namespace

void PrepareInstall() {
    AddDestinationCheckJob();
    AddProgramFileJobs();
    AddApplicationDataJobs();
    AddDataCopyJobs(true);
    AddExtraHelpJob();
    jobs::AddInstallRegistryJobs();
    jobs::AddAppShortcutJobs(Options().startMenuShortcut, Options().desktopShortcut);
}

void PrepareUpdate() { PrepareUpdateJobs(false); }

void PrepareExtraPack() {
    PrepareUpdateJobs(true);
    AddJob("", 0,
           std::make_unique<jobs::T_RegistryValueJob>("@Set Registry Extra", Root::Machine, journal::ProductKey(),
                                                      run_state::ExpandVariable(run_state::kVarExtraPackName), "1"));
}

void PrepareUninstall() {
    const bool installed = jobs::IsUninstallEntryPresent();
    const std::string directory = jobs::InstallationDirectory();
    if (!installed && directory.empty()) return;
    if (directory.empty()) {
        // Lists the notice that the installation directory is unknown.
        AddJob("", 100, jobs::MakeCallJob("%k180", "", nullptr));
    } else {
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, run_state::LiteralForExpansion(directory));
        run_state::SetVariableGiven(run_state::kVarDstEnterAppPath);
        AddJob("", 100, jobs::MakeCallJob("Redo", "Redo", journal::RestoreUndoRecords));
        AddProgramFolderRemoval(directory);
        AddJob("", 98, jobs::MakeCallJob("", "@Remove empty maker folder", RemoveEmptyMakerFolder));
    }
    uninstall::ReplayJournal();
}

void AddCommonJobs() {
    const RunOptions& options = Options();
    if (options.removeReferenceImages) {
        for (const char* folder : {"%k61\\Quorin\\%k89\\tl", "%k90\\Quorin\\%k89\\tl"}) {
            if (auto removal =
                    uninstall::MakeRemoveJob("@Remove Ref-Images", folder, 10, false, kReferenceImagePattern))
                AddJob("", 50, std::move(removal));
        }
    }
    if (options.registerProjectType) AddProjectTypeJobs();
    if (options.askCustomer) AddJob("", -1, jobs::MakeCallJob("Ask", "AskCustomer", AskCustomer, false));
    jobs::AddCodecJobs("%k18\\quorin-codec.dll");
}

}  // namespace setup::win32
