/*
 * Queues two jobs that prepare the uninstall: a copy of the setup program to the uninstall
 * program's path, and a call job that writes the journal's uninstall-ops text to the protocol and
 * into the application directory. Neither is queued unless the setup program is in the current
 * directory.
 */
#include "uninstall/win32/uninstall_ops.h"

#include <memory>

#include "jobs/call_job.h"
#include "jobs/copy_job.h"
#include "jobs/job_list.h"
#include "journal/uninstall_ops_text.h"
#include "run_state/dry_run.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "support/error_codes.h"
#include "support/path_text.h"
#include "support/win32/files.h"

namespace uninstall {
namespace {

constexpr const char* kSetupProgram = "nivelmark-setup.exe";
constexpr const char* kUninstallProgram = "%k33";

constexpr int kCopyPriority = 98;
constexpr int kOpsPriority = 0;
// Always copied; the uninstall program removes itself with the program
// directory, so it is not recorded.
constexpr jobs::CopyFlags kCopyFlags = 0;

}  // namespace

bool MakeUninstallOps() {
    const std::string text = journal::UninstallOpsText();
    // An empty text is not logged, yet a real run still writes the file, empty.
    if (!text.empty()) run_state::LogPlain(nullptr, "Uninstall-Ops:\n%s\n\n", text);
    // A dry run ends after the log line and writes no file.
    if (run_state::IsDryRun()) return true;
    const std::string path =
        support::path::Join(run_state::ExpandVariable(run_state::kVarDstEnterAppPath), journal::kUninstallOpsFileName);
    // A failed write logs the path, the code and the system text, and does not fail the job.
    if (!support::files::WriteWholeFile(path, text)) {
        run_state::LogError("", "%s: %d, %s\n", path, support::LastErrorCode(), support::LastErrorText());
    }
    return true;
}

void AddUninstallOpsJobs(const std::string& description) {
    // The name is relative, so it is looked up in the current directory.
    if (!support::files::Exists(kSetupProgram)) return;
    jobs::AddJob("", kCopyPriority,
                 std::make_unique<jobs::T_CopyJob>(description, kSetupProgram, kUninstallProgram, kCopyFlags, "", 1));
    // Not skipped in a dry run: the function writes its own dry-run lines.
    jobs::AddJob("", kOpsPriority,
                 jobs::MakeCallJob("@make uninstall-ops", "make uninstall-ops", MakeUninstallOps, false));
}

}  // namespace uninstall
