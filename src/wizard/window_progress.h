// The job progress as the progress window shows it: the overall fraction
// from the processor's numbers, the abort question and its sticky answer,
// and the window kept alive while a job works. The window itself is behind
// T_ProgressView, so that all of this runs without one in tests.
#pragma once

#include <string>

#include "jobs/job.h"
#include "wizard/time_estimator.h"

namespace wizard {

// What the progress run needs of its window.
class T_ProgressView {
public:
    virtual ~T_ProgressView() = default;
    // The overall fraction; a negative one hides the bar.
    virtual void SetProgress(double fraction) = 0;
    virtual void SetStepText(const std::string& text) = 0;
    // True once for every use of the cancel control (or a close request).
    virtual bool CancelPressed() = 0;
    // The waiting state while the abort question is open, and back.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Handles the messages that are waiting, without blocking.
    virtual void HandleMessages() = 0;
};

class T_WindowProgress final : public jobs::T_JobProgress {
public:
    // The clock paces the message handling during a job's reports.
    T_WindowProgress(T_ProgressView& view, T_Clock& clock) : view_(view), clock_(clock) {}

    void SetFraction(double fraction) override;
    void SetStep(int n, int count) override;
    void BeginJob(int done, int total, int weight) override;
    // Once the user confirmed the abort question, stays true.
    bool IsAborted() override;
    void SetText(const std::string& text) override;

private:
    void ShowJobFraction(double jobFraction);
    // Shows the latest text and fraction unless that was done less than an
    // interval ago; true when it did.
    bool ShowPending();
    // After a job's report: shows it and handles the window's messages, at
    // most once per interval.
    void KeepAlive();

    T_ProgressView& view_;
    T_Clock& clock_;
    int done_ = 0;
    int total_ = 0;
    int weight_ = 0;
    bool aborted_ = false;
    bool handledOnce_ = false;
    double lastHandled_ = 0;
    // What the window is to show at the next message handling.
    std::string pendingText_;
    bool textPending_ = false;
    double pendingFraction_ = 0;
    bool fractionPending_ = false;
};

// The fraction of the whole run, clamped to [0, 1]: `done` units and a part
// (0 to 1) of the current job's `weight`, of `total` units. None when the
// total is 0: a run of jobs without weight has no measure.
bool OverallFraction(int done, int total, int weight, double jobFraction, double& overall);

}  // namespace wizard
