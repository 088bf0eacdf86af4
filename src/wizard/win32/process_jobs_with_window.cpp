#include "wizard/win32/process_jobs_with_window.h"

#include "jobs/job_list.h"
#include "run_state/variables.h"
#include "wizard/win32/monotonic_clock.h"
#include "wizard/win32/progress_window.h"
#include "wizard/window_progress.h"

namespace wizard::win32 {
namespace {

constexpr int kTextProgressTitle = 117;

ProgressWindow* gRunning = nullptr;

// Disables the owner for the run and enables it again, when it was enabled,
// before the progress window is destroyed: otherwise the activation would
// leave the program for another one.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner) : owner_(owner), wasEnabled_(owner != nullptr && ::IsWindowEnabled(owner)) {
        if (wasEnabled_) ::EnableWindow(owner_, FALSE);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;
    ~DisabledOwner() {
        if (wasEnabled_) ::EnableWindow(owner_, TRUE);
    }

private:
    HWND owner_;
    bool wasEnabled_;
};

}  // namespace

bool ProcessJobsWithWindow(HWND owner) {
    if (gRunning != nullptr) return false;
    MonotonicClock clock;
    ProgressWindow window(run_state::ExpandVariable(kTextProgressTitle), clock);
    // Without its window the run still goes on: the jobs matter more than
    // the view of them.
    window.Open(owner);
    bool result;
    {
        DisabledOwner disabled(owner);
        gRunning = &window;
        T_WindowProgress progress(window, clock);
        result = jobs::ProcessJobs(progress);
        gRunning = nullptr;
    }
    return result;
}

bool JobsWithWindowRunning() { return gRunning != nullptr; }

bool CancelJobsWithWindow() {
    if (gRunning == nullptr) return false;
    gRunning->RequestCancel();
    return true;
}

}  // namespace wizard::win32
