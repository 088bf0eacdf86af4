// The remaining time of a processing run, estimated from the progress
// fraction over time. The clock is handed in, so that tests feed it times and
// the program uses a monotonic one: a clock change or a daylight-saving
// switch must neither freeze the estimate nor make it negative.
#pragma once

#include <optional>
#include <string>

namespace wizard {

class T_Clock {
public:
    virtual ~T_Clock() = default;
    // Seconds since an arbitrary fixed point; never goes back.
    virtual double Seconds() = 0;
};

class T_TimeEstimator {
public:
    explicit T_TimeEstimator(T_Clock& clock) : clock_(clock) {}

    // Takes the overall fraction of a run (below -0.1 restarts the estimate)
    // and returns the status line's new text, or nothing when the line stays
    // as it is. An empty text clears it.
    std::optional<std::string> Sample(double fraction);

private:
    T_Clock& clock_;
    bool started_ = false;
    double startTime_ = 0;
    double lastTime_ = 0;
    double lastFraction_ = 0;
    double rate_ = -1.0;  // smoothed seconds for the whole run; negative: none yet
};

// The status text for a remaining and an estimated total time in seconds:
// empty below 5 s, seconds below a minute, minutes above, and the total
// appended when it exceeds a minute.
std::string RemainingTimeText(double remaining, double total);

}  // namespace wizard
