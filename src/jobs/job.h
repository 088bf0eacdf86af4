// The job: one planned change of the machine. The product script, the host
// detectors and the uninstall driver add jobs to the one job list; the
// processor runs them in priority order.
#pragma once

#include <string>

namespace jobs {

// Progress of the processor and of a running job. The silent form does
// nothing; the window form drives the wizard's progress window.
class T_JobProgress {
public:
    virtual ~T_JobProgress() = default;
    // Progress within the current job, 0 to 1.
    virtual void SetFraction(double fraction) = 0;
    // Progress within the current job as n of count (ignored when count <= 0).
    virtual void SetStep(int n, int count) = 0;
    virtual void BeginJob(int done, int total, int weight) = 0;
    virtual bool IsAborted() = 0;
    virtual void SetText(const std::string& text) = 0;
};

class T_SilentProgress final : public T_JobProgress {
public:
    void SetFraction(double) override {}
    void SetStep(int, int) override {}
    void BeginJob(int, int, int) override {}
    bool IsAborted() override { return false; }
    void SetText(const std::string&) override {}
};

class T_Job {
public:
    virtual ~T_Job() = default;
    // The one-line description, %k-expanded. Empty hides the job from both
    // listings; a leading "@" hides it from the user's listing only.
    virtual std::string Describe() const { return {}; }
    // false stops all processing.
    virtual bool Execute(T_JobProgress&) { return true; }
    // The job's share of the progress bar.
    virtual int Weight() const { return 0; }
};

}  // namespace jobs
