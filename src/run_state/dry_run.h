// Whether this run changes the machine. A dry run decides every job as
// usual and writes what it would do.
#pragma once

namespace run_state {

// Variable 14's number is 0 in a dry run.
bool IsDryRun();

}  // namespace run_state
