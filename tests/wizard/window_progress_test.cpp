#include "wizard/window_progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "run_state/scratch_protocol_environment.h"
#include "run_state/scripted_requester.h"
#include "run_state/variables.h"

namespace wizard {
namespace {

using run_state::RequesterAnswer;

class FakeClock final : public T_Clock {
public:
    double Seconds() override { return now; }
    double now = 500.0;
};

// Records what the progress run asked of its window, in order.
class RecordingView final : public T_ProgressView {
public:
    void SetProgress(double fraction) override { calls.push_back("progress " + std::to_string(fraction)); }
    void SetStepText(const std::string& text) override { calls.push_back("step " + text); }
    bool CancelPressed() override {
        const bool pressed = cancel;
        cancel = false;
        return pressed;
    }
    void Pause() override { calls.push_back("pause"); }
    void Resume() override { calls.push_back("resume"); }
    void HandleMessages() override { calls.push_back("messages"); }

    std::vector<std::string> calls;
    bool cancel = false;
};

std::string Progress(double fraction) { return "progress " + std::to_string(fraction); }

TEST(OverallFraction, DoneAndTheJobsPartOfTheTotalClampedToOneRun) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int done, total, weight;
        double jobFraction;
        bool measured;
        double expected;
    };
    const Case cases[] = {
        {0, 4, 2, 0.0, true, 0.0},  {2, 4, 2, 0.0, true, 0.5},  {0, 4, 2, 0.5, true, 0.25},
        {2, 4, 2, 1.0, true, 1.0},  {2, 4, 2, 3.0, true, 1.0},  // a job's part beyond its weight stays within it
        {2, 4, 2, -1.0, true, 0.5}, {2, 4, 2, nan, true, 0.5},  {5, 4, 0, 0.0, true, 1.0},  // done beyond the total
        {3, 4, 0, 0.7, true, 0.75}, {0, 0, 0, 0.5, false, 0.0},  // a run without weight has no measure
        {0, -2, 1, 0.5, true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << "/" << c.total << " weight " << c.weight << " part "
                                        << c.jobFraction);
        double overall = -7.0;
        ASSERT_EQ(OverallFraction(c.done, c.total, c.weight, c.jobFraction, overall), c.measured);
        if (c.measured) {
            EXPECT_DOUBLE_EQ(overall, c.expected);
        }
    }
}

class WindowProgressTest : public run_state::testing::ScratchProtocolTest {
protected:
    void SetUp() override {
        ScratchProtocolTest::SetUp();
        run_state::CreateVariableTable();
        run_state::SetVariableText(116, "Abort installation?");
    }
    void TearDown() override {
        run_state::ReleaseVariableTable();
        ScratchProtocolTest::TearDown();
    }
    std::vector<std::string> TakeCalls() { return std::exchange(view_.calls, {}); }

    run_state::testing::ScriptedRequester answers_;
    FakeClock clock_;
    RecordingView view_;
    T_WindowProgress progress_{view_, clock_};
};

TEST_F(WindowProgressTest, JobsMoveTheBarByTheirWeight) {
    progress_.BeginJob(0, 4, 2);
    clock_.now += 1;
    progress_.SetFraction(0.5);
    clock_.now += 1;
    progress_.SetStep(3, 4);
    clock_.now += 1;
    progress_.SetStep(3, 0);  // no count: ignored
    clock_.now += 1;
    progress_.SetText("Copying");
    clock_.now += 1;
    progress_.BeginJob(2, 4, 2);
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{Progress(0.0), "messages", Progress(0.25), "messages", Progress(0.375),
                                        "messages", "step Copying", "messages", Progress(0.5), "messages"}));
}

TEST_F(WindowProgressTest, ARunWithoutWeightNeverMovesTheBar) {
    progress_.BeginJob(0, 0, 0);
    progress_.SetFraction(0.5);
    progress_.SetStep(1, 2);
    for (const std::string& call : TakeCalls()) EXPECT_EQ(call.rfind("progress", 0), std::string::npos) << call;
}

// A job that reports often is answered by the window at most every 50 ms;
// the processor's question always lets the window handle its messages.
TEST_F(WindowProgressTest, MessagesAreHandledAtAPace) {
    progress_.BeginJob(0, 100, 100);
    for (int i = 1; i <= 10; ++i) {
        clock_.now += 0.02;
        progress_.SetFraction(i / 10.0);
    }
    int handled = 0;
    for (const std::string& call : TakeCalls()) handled += call == "messages";
    EXPECT_EQ(handled, 4);  // at 0, 0.06, 0.12, 0.18 s (0.2 s is 0.02 after the last)
    progress_.IsAborted();
    progress_.IsAborted();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"messages", "messages"}));
}

// A copy of many small files reports each one within a message interval:
// only the first report and then the latest one per interval reach the
// controls, and nothing of the state is lost once the interval has passed.
TEST_F(WindowProgressTest, ReportsWithinOneIntervalReachTheControlsOnce) {
    progress_.BeginJob(0, 4, 4);
    for (int i = 1; i <= 100; ++i) {
        progress_.SetText("file" + std::to_string(i));
        progress_.SetFraction(i / 100.0);
        EXPECT_FALSE(progress_.IsAborted());
    }
    std::vector<std::string> shown;
    for (const std::string& call : TakeCalls())
        if (call != "messages") shown.push_back(call);
    EXPECT_EQ(shown, (std::vector<std::string>{Progress(0.0)}));

    clock_.now += 0.06;
    EXPECT_FALSE(progress_.IsAborted());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"step file100", Progress(1.0), "messages"}));
}

TEST_F(WindowProgressTest, TheCancelControlAsksAndAYesStaysInForce) {
    EXPECT_FALSE(progress_.IsAborted());
    EXPECT_TRUE(answers_.asked.empty());  // nothing pressed, nothing asked
    TakeCalls();

    answers_.answer(RequesterAnswer::No);
    answers_.answer(RequesterAnswer::Yes);
    view_.cancel = true;
    EXPECT_FALSE(progress_.IsAborted());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"messages", "pause", "resume"}));
    EXPECT_FALSE(progress_.IsAborted());  // the request was answered

    view_.cancel = true;
    EXPECT_TRUE(progress_.IsAborted());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"messages", "messages", "pause"}));
    EXPECT_TRUE(progress_.IsAborted());
    EXPECT_TRUE(progress_.IsAborted());
    ASSERT_EQ(answers_.asked.size(), 2u);  // asked once per press, never again after Yes
    EXPECT_EQ(answers_.asked[0].kind, run_state::RequesterKind::YesNo);
    EXPECT_EQ(answers_.asked[0].body, "Abort installation?");

    const std::string text = protocol();
    EXPECT_NE(text.find("------ YNC-Req: \"\" ------\nAbort installation?\n------>> NO <<------\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("------ YNC-Req: \"\" ------\nAbort installation?\n------>> Ok <<------\n"),
              std::string::npos)
        << text;
}

TEST_F(WindowProgressTest, AClosedQuestionIsNoAbort) {
    view_.cancel = true;  // no answer queued: the box was closed
    EXPECT_FALSE(progress_.IsAborted());
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"messages", "pause", "resume"}));
}

}  // namespace
}  // namespace wizard
