/*
 * Maps each silent-run fallback reason to a log name and to the run's exit code; both switches
 * cover every enumerator, so the trailing returns are reached only by values outside the enum.
 */
#include "setup/silent_fallback.h"

namespace setup {

const char* SilentFallbackName(SilentFallback fallback) {
    switch (fallback) {
        case SilentFallback::None:
            return "none";
        case SilentFallback::NoDestination:
            return "no destination";
        case SilentFallback::JobsFailed:
            return "jobs failed";
        case SilentFallback::InstallationMissing:
            return "installation missing";
    }
    return "unknown";
}

// Only None maps to Success, and an out-of-range value ends as Crash.
run_state::ExitCode ExitCodeOf(SilentFallback fallback) {
    using run_state::ExitCode;
    switch (fallback) {
        case SilentFallback::None:
            return ExitCode::Success;
        case SilentFallback::NoDestination:
            return ExitCode::DestinationRefused;
        case SilentFallback::JobsFailed:
            return ExitCode::JobFailed;
        case SilentFallback::InstallationMissing:
            return ExitCode::InstallationMissing;
    }
    return ExitCode::Crash;
}

}  // namespace setup
