// The job list run in front of the wizard: the progress window opens, the
// jobs run with the window's form of the job progress, the window closes.
#pragma once

#include "support/win32/windows_api.h"

namespace wizard::win32 {

// `owner` is the wizard's window (null before it exists). false when a job
// failed or the user confirmed the abort question; the page then stays.
bool ProcessJobsWithWindow(HWND owner);

}  // namespace wizard::win32
