/*
 * Turns the progress fraction of a run, sampled over time, into the status line's remaining-time
 * text. T_TimeEstimator::Sample keeps state between calls: the first sample's time, the last
 * accepted sample's time and fraction, and a smoothed rate. From these it estimates the run's
 * total duration and passes the remaining and total seconds to RemainingTimeText.
 * RemainingTimeText picks from texts 138–140 and fills them through run_state's formatting. The
 * clock is read only through the injected T_Clock, at most once per Sample call.
 */
#include "wizard/time_estimator.h"

#include "run_state/variables.h"

namespace wizard {
namespace {

// Ids of the remaining-time texts in the language tables; each of the three carries exactly one
// printf-style number.
constexpr int kTextMinutesRemaining = 138;
constexpr int kTextSecondsRemaining = 139;
constexpr int kTextTotalMinutes = 140;

// Only a fraction below this restarts the estimate; a small negative such as -0.05 just falls
// under kFirstFraction and returns nothing.
constexpr double kRestartBelow = -0.1;
// No estimate until 1% of the run is done, which also keeps elapsed / fraction from dividing by
// zero.
constexpr double kFirstFraction = 0.01;
// Minimum seconds between accepted samples; calls in between return nothing and leave all state
// untouched.
constexpr double kSampleInterval = 4.0;
// A smaller advance is skipped without moving lastTime_, so the interval keeps growing until
// progress is measurable; this also keeps the per-sample rate finite.
constexpr double kLeastAdvance = 0.0001;
// During the first 15 s after the start the state is still updated, but no text is shown.
constexpr double kQuietStart = 15.0;

// Fetches the text by id and fills its single number with value.
std::string Formatted(int textId, double value) {
    return run_state::FormatVariables(run_state::GetVariableText(textId), value);
}

}  // namespace

// Example: remaining 90 and total 150 give text 138 with 1.5, followed by text 140 with 2.5. Below
// 5 s the remaining part is empty, yet a total over 60 s is still appended. For instance,
// remaining 4 and total 100 leave only the total part, showing 1.7 after %0.1f rounding.
std::string RemainingTimeText(double remaining, double total) {
    std::string text;
    if (remaining < 5.0) {
        text.clear();
    } else if (remaining >= 60.0) {
        text = Formatted(kTextMinutesRemaining, remaining / 60.0);
    } else {
        text = Formatted(kTextSecondsRemaining, remaining);
    }
    if (total > 60.0) text += Formatted(kTextTotalMinutes, total / 60.0);
    return text;
}

// Worked example on a fresh estimator: fraction 0.1 at t=0 starts it and returns nothing. At t=20
// with fraction 0.5, elapsed is 20, advance 0.4 and sample 20/0.4 = 50 s per whole run. That
// sample also seeds rate_, so rate is 50. Total = (40 + 2·(20 + 0.5·50))·0.33333 ≈ 43.3. Since
// elapsed ≥ 15, the text shows about 23 s remaining.
std::optional<std::string> T_TimeEstimator::Sample(double fraction) {
    if (fraction < kRestartBelow) {
        // The empty text clears the status line; the next call starts the estimate over.
        started_ = false;
        return std::string();
    }
    const double now = clock_.Seconds();
    // The first sample after construction or a restart only fixes the start point, so elapsed
    // counts from here, not from the run's real beginning.
    if (!started_) {
        started_ = true;
        startTime_ = lastTime_ = now;
        lastFraction_ = fraction;
        rate_ = -1.0;
    }
    if (fraction < kFirstFraction || now - lastTime_ < kSampleInterval) return std::nullopt;

    const double elapsed = now - startTime_;
    const double advance = fraction - lastFraction_;
    if (advance <= kLeastAdvance) return std::nullopt;
    const double sample = (now - lastTime_) / advance;
    if (rate_ < 0) rate_ = sample;
    // Each accepted sample moves the smoothed rate a quarter of the way toward itself.
    const double rate = (3 * rate_ + sample) / 4;
    // Blends the plain extrapolation elapsed/fraction (weight 1/3) with elapsed plus the remaining
    // fraction at the smoothed rate (weight 2/3).
    const double total = (elapsed / fraction + 2 * (elapsed + (1 - fraction) * rate)) * 0.33333;

    // State advances before the quiet-start check, so samples from the first 15 s still shape the
    // rate.
    lastTime_ = now;
    lastFraction_ = fraction;
    rate_ = rate;
    if (elapsed < kQuietStart) return std::nullopt;
    return RemainingTimeText(total - elapsed, total);
}

}  // namespace wizard
