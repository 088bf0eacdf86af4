/*
 * A job that unregisters each library in a ";"-separated list. The list is expanded anew whenever
 * the job's description, weight or work is asked for. Execute steps the progress once per listed
 * library, skips those not on disk, and in a dry run only logs. The factory gives no job when the
 * expanded list is empty.
 */
#include "jobs/win32/unregister_server_job.h"

#include <algorithm>

#include "jobs/path_list.h"
#include "jobs/win32/existing_file.h"
#include "jobs/win32/register_server.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"

namespace jobs {
namespace {

constexpr int kTextDeleteFile = 113;

}  // namespace

T_UnregisterServerJob::T_UnregisterServerJob(std::string description, std::string libraries)
    : description_(std::move(description)), libraries_(std::move(libraries)) {}

std::string T_UnregisterServerJob::Describe() const { return run_state::ExpandText(description_); }

int T_UnregisterServerJob::Weight() const {
    // The max keeps the weight at 1 when the list expands to nothing at the time of asking.
    return std::max(1, static_cast<int>(SplitPathList(run_state::ExpandText(libraries_)).size()));
}

bool T_UnregisterServerJob::Execute(T_JobProgress& progress) {
    const std::vector<std::string> libraries = SplitPathList(run_state::ExpandText(libraries_));
    const int count = static_cast<int>(libraries.size());
    for (int i = 0; i < count; ++i) {
        // Steps count every listed library, including the missing ones skipped below; a list of 3
        // reports steps 0, 1 and 2 of 3.
        progress.SetStep(i, count);
        const std::string& library = libraries[i];
        if (!win32::IsExistingFile(library)) continue;
        progress.SetText(run_state::FormatVariables(run_state::GetVariableText(kTextDeleteFile), library));
        if (run_state::IsDryRun()) {
            run_state::LogPlain(nullptr, "DRY: UnregisterServer %#s\n", library);
            continue;
        }
        // A library that cannot be unregistered stays behind; the uninstall goes on.
        ComResult ignored = kComOk;
        win32::RegisterServer(library, win32::ServerRegistration::Unregister, ignored);
    }
    return true;
}

std::unique_ptr<T_UnregisterServerJob> MakeUnregisterServerJob(std::string description, std::string libraries) {
    if (SplitPathList(run_state::ExpandText(libraries)).empty()) return nullptr;
    return std::make_unique<T_UnregisterServerJob>(std::move(description), std::move(libraries));
}

}  // namespace jobs
