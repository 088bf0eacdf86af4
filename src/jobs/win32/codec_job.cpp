#include "jobs/win32/codec_job.h"

#include "jobs/codec_registration.h"
#include "jobs/copy_job.h"
#include "jobs/job_list.h"
#include "jobs/record_flags.h"
#include "journal/journal.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/format.h"
#include "support/path_text.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "support/win32/system_library.h"

namespace jobs {
namespace {

namespace registry = support::registry;

// The driver is copied before it is registered.
constexpr int kCodecCopyPriority = 51;
constexpr int kCodecRegisterPriority = 50;
// A newer driver already in the system directory stays; the copy is
// recorded, so the uninstall takes the file away with its entries.
constexpr CopyFlags kCodecCopyFlags = kCopyVersion | kCopyRecord;

bool WriteMachineString(const char* key, const std::string& name, const std::string& data) {
    if (registry::WriteString(registry::Root::Machine, key, name, data)) return true;
    run_state::LogError("", "Cannot Write into %s\n%s\n", key, registry::LastError().text);
    return false;
}

}  // namespace

T_CodecJob::T_CodecJob(std::string description, std::string valueName, std::string driverFile,
                       std::string driverDescription, CopyFlags recordFlags)
    : description_(std::move(description)),
      valueName_(std::move(valueName)),
      driverFile_(std::move(driverFile)),
      driverDescription_(std::move(driverDescription)),
      recordFlags_(recordFlags) {}

std::string T_CodecJob::Describe() const { return run_state::ExpandText(description_); }

bool T_CodecJob::Execute(T_JobProgress&) {
    const CodecRegistration codec =
        PlanCodecRegistration(run_state::ExpandText(driverFile_), support::win32::SystemDirectory());
    const bool record = RecordsInJournal(recordFlags_);
    const std::string drivers32Value = RegistryValuePath(kDrivers32Key, valueName_);
    if (run_state::IsDryRun()) {
        run_state::LogPlain(nullptr, "DRY: RegisterCodec %s|%s\n", codec.data, driverDescription_);
        if (record) run_state::LogPlain(nullptr, "DRY AddUninstall 'reg-key-machine' <- %#s\n", drivers32Value);
        return true;
    }
    // A key that the codec's values create goes when nothing is left in it
    // (the description key is missing on some systems, and the codecs of
    // other makers add their descriptions to it).
    const bool descriptionKeyExisted = support::registry::KeyExists(support::registry::Root::Machine, kDriversDescKey);
    if (!WriteMachineString(kDrivers32Key, valueName_, codec.data)) return false;
    if (!WriteMachineString(kDriversDescKey, codec.data, driverDescription_)) return false;
    if (record) {
        if (!descriptionKeyExisted) journal::AddUninstall(journal::kKindRegDirMachineEmpty, kDriversDescKey);
        journal::AddUninstall(journal::kKindRegKeyMachine, drivers32Value);
        // A description named by a full path is not recorded: the journal
        // splits an item at its last "\" into key and value name.
        if (codec.inSystemDirectory)
            journal::AddUninstall(journal::kKindRegKeyMachine, RegistryValuePath(kDriversDescKey, codec.data));
    }
    return true;
}

std::unique_ptr<T_CodecJob> MakeCodecJob(std::string description, std::string valueName, std::string driverFile,
                                         std::string driverDescription, CopyFlags recordFlags) {
    return std::make_unique<T_CodecJob>(std::move(description), std::move(valueName), std::move(driverFile),
                                        std::move(driverDescription), recordFlags);
}

void AddCodecJobs(const std::string& driverSource) {
    const std::string source = run_state::ExpandText(driverSource);
    if (!support::files::Exists(source)) return;
    const std::string installed =
        support::path::Join(support::win32::SystemDirectory(), support::path::FilePart(source));
    AddJob("", kCodecCopyPriority,
           std::make_unique<T_CopyJob>(support::Format("Install %s", kCodecDescription), driverSource, installed,
                                       kCodecCopyFlags, "", 1));
    AddJob("", kCodecRegisterPriority,
           MakeCodecJob(support::Format("Register %s", kCodecDescription), kCodecValueName, installed,
                        kCodecDescription, kCopyRecord));
}

}  // namespace jobs
