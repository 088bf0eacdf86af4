/*
 * Runs each program of a %k-expanded path list of setup programs through the shell, minimized, all
 * with the same parameters, and moves the progress bar one step per list entry. Weight and Execute
 * each expand and split the list again, so variables that change between the two calls change both
 * the count and the programs. Entries that are not existing files are skipped after IsExistingFile
 * has warned about them, and a dry run only logs each program. Execute returns true whatever the
 * programs do.
 */
#include "jobs/win32/external_setup_job.h"

#include "jobs/path_list.h"
#include "jobs/win32/existing_file.h"
#include "jobs/win32/shell_run.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/path_text.h"
#include "support/win32/windows_api.h"

namespace jobs {
namespace {

// Setup programs of other makers start minimized, beside the wizard.
constexpr int kShowCommand = SW_MINIMIZE;

}  // namespace

T_ExternalSetupJob::T_ExternalSetupJob(std::string description, std::string programs, std::string parameters)
    : description_(std::move(description)),
      programs_(std::move(programs)),
      parameters_(std::move(parameters)) {}

std::string T_ExternalSetupJob::Describe() const { return run_state::ExpandText(description_); }

int T_ExternalSetupJob::Weight() const {
    return static_cast<int>(SplitPathList(run_state::ExpandText(programs_)).size());
}

bool T_ExternalSetupJob::Execute(T_JobProgress& progress) {
    const std::vector<std::string> programs = SplitPathList(run_state::ExpandText(programs_));
    const int count = static_cast<int>(programs.size());
    for (int i = 0; i < count; ++i) {
        // The step is set before the existence check, so skipped entries still advance the bar:
        // with three programs the steps are 0/3, 1/3 and 2/3.
        progress.SetStep(i, count);
        const std::string& program = programs[i];
        if (!win32::IsExistingFile(program)) continue;
        progress.SetText(std::string(support::path::FilePart(program)));
        if (run_state::IsDryRun()) {
            run_state::LogPlain(nullptr, "DRY: ExecuteExternalSetup %#s %#s\n", program, parameters_);
        } else {
            // The program's own folder is its working directory. RunProgram does not wait, so
            // several setup programs can run at the same time.
            win32::RunProgram(program, parameters_, std::string(support::path::PathPart(program)), kShowCommand);
        }
    }
    return true;
}

std::unique_ptr<T_ExternalSetupJob> MakeExternalSetupJob(std::string description, std::string programs,
                                                         std::string parameters) {
    return std::make_unique<T_ExternalSetupJob>(std::move(description), std::move(programs), std::move(parameters));
}

}  // namespace jobs
