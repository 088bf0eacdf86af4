/*
 * Keeps the run's exit code in one process-wide value that starts as Success. ReportRunFailure
 * replaces only Success, so the first failure wins and later ones are ignored. ResetRunOutcome
 * restores Success for the next run.
 */
#include "run_state/run_outcome.h"

namespace run_state {
namespace {
ExitCode gExitCode = ExitCode::Success;
}

// Each code has a fixed description; a value outside the enumerators gives "unknown".
const char* ExitCodeName(ExitCode code) {
    switch (code) {
        case ExitCode::Success:
            return "success";
        case ExitCode::ArgumentsUnreadable:
            return "arguments cannot be read";
        case ExitCode::JobFailed:
            return "job failed or cancelled";
        case ExitCode::InstallationMissing:
            return "installation missing";
        case ExitCode::DestinationRefused:
            return "destination refused";
        case ExitCode::RelaunchFailed:
            return "uninstaller relaunch failed";
        case ExitCode::Crash:
            return "crash";
    }
    return "unknown";
}

void ReportRunFailure(ExitCode code) {
    if (gExitCode == ExitCode::Success) gExitCode = code;
}

ExitCode RunExitCode() { return gExitCode; }
void ResetRunOutcome() { gExitCode = ExitCode::Success; }

}  // namespace run_state
