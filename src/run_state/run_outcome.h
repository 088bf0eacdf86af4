// The outcome of a run as the process's exit code, so that a deployment
// tool can tell a finished run from a failed one. The first failure of a
// run decides its code; later failures are consequences of it.
#pragma once

namespace run_state {

// The codes are part of the program's interface (the README lists them):
// never renumber one.
enum class ExitCode : int {
    Success = 0,
    ArgumentsUnreadable = 1,  // the command line or an arguments file cannot be read
    JobFailed = 2,            // a job failed, or the job run was cancelled
    InstallationMissing = 3,  // no installation for an update, an extra pack or an uninstall
    DestinationRefused = 4,   // no destination, or the destination given was refused
    RelaunchFailed = 5,       // the uninstaller could not be copied or started
    Crash = 6,                // a crash or an unexpected exception ended the run
};
const char* ExitCodeName(ExitCode code);

// Records a failure of the run; the first one is kept. Success records nothing.
void ReportRunFailure(ExitCode code);
ExitCode RunExitCode();
// A new run (tests run many in one process).
void ResetRunOutcome();

}  // namespace run_state
