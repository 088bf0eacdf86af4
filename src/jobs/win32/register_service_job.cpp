/*
 * A job that expands its library path when it runs and registers that library through
 * RegisterServer. When its flags ask for recording and the registration succeeded, it adds a
 * "registerservice" uninstall record. A dry run only logs what would happen and succeeds. A failed
 * registration is shown through ReportComError with the COM result and the library, and Execute
 * returns false, which stops the installation.
 */
#include "jobs/win32/register_service_job.h"

#include "jobs/record_flags.h"
#include "jobs/win32/register_server.h"
#include "journal/journal.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/format.h"

namespace jobs {

T_RegisterServiceJob::T_RegisterServiceJob(std::string description, std::string library, CopyFlags recordFlags)
    : description_(std::move(description)), library_(std::move(library)), recordFlags_(recordFlags) {}

std::string T_RegisterServiceJob::Describe() const { return run_state::ExpandText(description_); }

bool T_RegisterServiceJob::Execute(T_JobProgress&) {
    const std::string library = run_state::ExpandText(library_);
    const bool record = RecordsInJournal(recordFlags_);
    if (run_state::IsDryRun()) {
        run_state::LogPlain(nullptr, "DRY: RegisterService %s\n", library);
        if (record) run_state::LogPlain(nullptr, "DRY AddUninstall 'registerservice' <- %#s\n", library);
        return true;
    }
    ComResult result = kComOk;
    if (!win32::RegisterServer(library, win32::ServerRegistration::Register, result)) {
        ReportComError(result, support::Format("Register Service Failed: %#x\n%s", result, library));
        return false;
    }
    // The record is added only after success, so the uninstall is never asked to unregister a
    // library that this job did not register.
    if (record) journal::AddUninstall(journal::kKindRegisterService, library);
    return true;
}

std::unique_ptr<T_RegisterServiceJob> MakeRegisterServiceJob(std::string description, std::string library,
                                                             CopyFlags recordFlags) {
    return std::make_unique<T_RegisterServiceJob>(std::move(description), std::move(library), recordFlags);
}

}  // namespace jobs
