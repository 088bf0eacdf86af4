/*
 * Tests that the time estimator turns progress fractions, sampled against a fake clock, into
 * remaining-time texts, and that RemainingTimeText picks seconds, minutes or an empty line. Each
 * fixture test first fills variable texts 138, 139 and 140 with the minute, second and total
 * formats. A Sample result of nullopt means no new text.
 */
#include "wizard/time_estimator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "run_state/variables.h"

namespace wizard {
namespace {

class FakeClock final : public T_Clock {
public:
    double Seconds() override { return now; }
    double now = 1000.0;
};

class TimeEstimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_state::CreateVariableTable();
        run_state::SetVariableText(138, "%0.1f minutes remaining");
        run_state::SetVariableText(139, "%.0f seconds remaining");
        run_state::SetVariableText(140, "   (total: %0.1f minutes)");
    }
    void TearDown() override { run_state::ReleaseVariableTable(); }

    // Feeds a steady run that takes `runSeconds`, one sample every `step`
    // seconds up to `until`, and returns the last status text given.
    std::optional<std::string> SteadyRun(double runSeconds, double step, double until) {
        std::optional<std::string> last;
        // The small tolerance keeps the sample at `until` even if adding `step` drifts in floating
        // point.
        for (double t = 0; t <= until + 1e-9; t += step) {
            clock_.now = 1000.0 + t;
            // Only a given text replaces `last`, so a later nullopt does not erase the most recent
            // status.
            if (std::optional<std::string> text = estimator_.Sample(t / runSeconds)) last = text;
        }
        return last;
    }

    FakeClock clock_;
    // clock_ is declared before estimator_, so it already exists when the estimator is constructed
    // with it.
    T_TimeEstimator estimator_{clock_};
};

TEST_F(TimeEstimatorTest, SteadyRunsGiveTheRemainingTime) { EXPECT_EQ(SteadyRun(60, 5, 30), "30 seconds remaining"); }

TEST_F(TimeEstimatorTest, LongRunsGiveMinutesAndTheTotal) {
    // At 120 s of a 480-s run the fraction is 0.25: 360 s left is 6.0 minutes, and the total of
    // 480 s is 8.0 minutes.
    EXPECT_EQ(SteadyRun(480, 5, 120), "6.0 minutes remaining   (total: 8.0 minutes)");
}

TEST_F(TimeEstimatorTest, NothingDuringTheFirstFifteenSeconds) {
    EXPECT_EQ(SteadyRun(20, 1, 10), std::nullopt);  // a ten-second run never shows a time
    EXPECT_EQ(SteadyRun(20, 1, 14.5), std::nullopt);
}

// At 36 s of a 40-s run only 4 s remain, below the 5-s threshold, so the line is cleared.
TEST_F(TimeEstimatorTest, TheLastSecondsClearTheLine) { EXPECT_EQ(SteadyRun(40, 4, 36), ""); }

TEST_F(TimeEstimatorTest, NoNewSampleWithoutTimeOrProgress) {
    ASSERT_TRUE(SteadyRun(60, 5, 30).has_value());
    clock_.now += 3;  // too soon
    EXPECT_EQ(estimator_.Sample(0.7), std::nullopt);
    clock_.now += 10;  // no progress
    EXPECT_EQ(estimator_.Sample(0.5), std::nullopt);
    clock_.now += 10;
    EXPECT_TRUE(estimator_.Sample(0.9).has_value());
}

TEST_F(TimeEstimatorTest, ANegativeFractionClearsAndRestarts) {
    ASSERT_TRUE(SteadyRun(60, 5, 30).has_value());
    EXPECT_EQ(estimator_.Sample(-1.0), "");
    clock_.now += 20;  // the first sample after the restart starts the clock again
    EXPECT_EQ(estimator_.Sample(0.6), std::nullopt);
    clock_.now += 5;
    EXPECT_EQ(estimator_.Sample(0.7), std::nullopt);  // 5 s into the new run
}

TEST(RemainingTimeText, Thresholds) {
    run_state::CreateVariableTable();
    run_state::SetVariableText(138, "%0.1f min");
    run_state::SetVariableText(139, "%.0f s");
    run_state::SetVariableText(140, " / %0.1f");
    struct Case {
        double remaining, total;
        const char* expected;
    };
    // Totals under 60 s add no suffix. With 3 s remaining of 61, only the total part " / 1.0" is
    // shown.
    const Case cases[] = {
        {4.99, 30, ""}, {5, 30, "5 s"}, {59.4, 59.9, "59 s"}, {60, 90, "1.0 min / 1.5"}, {3, 61, " / 1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(RemainingTimeText(c.remaining, c.total), c.expected);
    }
    run_state::ReleaseVariableTable();
}

}  // namespace
}  // namespace wizard
