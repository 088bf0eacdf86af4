// Why a silent run could not do its job alone, and the exit code each
// reason gives: the run falls back to the wizard, or, unattended, ends.
#pragma once

#include "run_state/run_outcome.h"

namespace setup {

enum class SilentFallback {
    None,                 // the silent run did the whole job
    NoDestination,        // no destination, or the one given was refused
    JobsFailed,           // a job failed or the job run was cancelled
    InstallationMissing,  // an update or extra pack without an installation
};
const char* SilentFallbackName(SilentFallback fallback);

run_state::ExitCode ExitCodeOf(SilentFallback fallback);

}  // namespace setup
