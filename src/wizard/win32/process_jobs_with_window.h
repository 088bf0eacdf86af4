// The job list run in front of the wizard: the progress window opens, the
// jobs run with the window's form of the job progress, the window closes.
#pragma once

#include "support/win32/windows_api.h"

namespace wizard::win32 {

// `owner` is the wizard's window (null before it exists). false when a job
// failed or the user confirmed the abort question; the page then stays.
// The owner is disabled while the jobs run, so that its buttons and close
// box do nothing, and enabled again before the progress window goes. A call
// while a run is going on (from a handler of that run) starts nothing and
// returns false.
bool ProcessJobsWithWindow(HWND owner);

// True while ProcessJobsWithWindow runs: the wizard's busy state.
bool JobsWithWindowRunning();
// A close request for the wizard while the jobs run: recorded as a use of
// the progress window's cancel control (the processor then asks the abort
// question). false when no run is going on.
bool CancelJobsWithWindow();

}  // namespace wizard::win32
