#include "wizard/window_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_state/scripted_requester.h"

namespace wizard {
namespace {

class FakeClock final : public T_Clock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// Records what reaches the window, in order. A press of Cancel waits in
// the message queue, as a click does, until the messages are handled.
class RecordingView final : public T_ProgressView {
public:
    void SetProgress(double fraction) override { shown.push_back("progress " + std::to_string(fraction)); }
    void SetStepText(const std::string& text) override { shown.push_back("text " + text); }
    bool CancelPressed() override {
        const bool was = pressed_;
        pressed_ = false;
        return was;
    }
    void Pause() override {}
    void Resume() override {}
    void HandleMessages() override {
        shown.push_back("messages");
        pressed_ = pressed_ || cancelQueued;
        cancelQueued = false;
    }

    std::vector<std::string> shown;
    bool cancelQueued = false;

private:
    bool pressed_ = false;
};

// A copy of many small files reports each one within a message interval:
// only the first report and then the latest one per interval reach the
// window, the messages are handled at the same pace, and nothing is lost
// of the state shown once the interval has passed.
TEST(WindowProgress, ReportsWithinOneIntervalReachTheWindowOnce) {
    FakeClock clock;
    RecordingView view;
    T_WindowProgress progress(view, clock);
    progress.BeginJob(0, 4, 4);
    for (int i = 1; i <= 100; ++i) {
        progress.SetText("file" + std::to_string(i));
        progress.SetFraction(i / 100.0);
        EXPECT_FALSE(progress.IsAborted());
    }
    EXPECT_EQ(view.shown, (std::vector<std::string>{"progress 0.000000", "messages"}));

    view.shown.clear();
    clock.now = 0.06;
    EXPECT_FALSE(progress.IsAborted());
    EXPECT_EQ(view.shown, (std::vector<std::string>{"text file100", "progress 1.000000", "messages"}));
}

// A Cancel press is seen at the next message handling, within one
// interval, and asks the abort question; Yes stays the answer.
TEST(WindowProgress, CancelIsSeenAtTheNextMessageHandling) {
    run_state::testing::ScriptedRequester requester;
    requester.answer(run_state::RequesterAnswer::Yes);
    FakeClock clock;
    RecordingView view;
    T_WindowProgress progress(view, clock);
    EXPECT_FALSE(progress.IsAborted());
    view.cancelQueued = true;
    EXPECT_FALSE(progress.IsAborted());
    EXPECT_TRUE(requester.asked.empty());
    clock.now = 0.06;
    EXPECT_TRUE(progress.IsAborted());
    EXPECT_EQ(requester.asked.size(), 1u);
    EXPECT_TRUE(progress.IsAborted());
    EXPECT_EQ(requester.asked.size(), 1u);
}

}  // namespace
}  // namespace wizard
