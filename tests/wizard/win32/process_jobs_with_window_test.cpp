#include "wizard/win32/process_jobs_with_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "intui/win32/display_available.h"
#include "intui/win32/top_window.h"
#include "jobs/job_list.h"
#include "run_state/scripted_requester.h"
#include "run_state/variables.h"

namespace wizard::win32 {
namespace {

using run_state::RequesterAnswer;

// A job that looks at the run from inside it.
class InsideJob final : public jobs::T_Job {
public:
    explicit InsideJob(std::function<void(jobs::T_JobProgress&)> body) : body_(std::move(body)) {}
    bool Execute(jobs::T_JobProgress& progress) override {
        body_(progress);
        return true;
    }
    int Weight() const override { return 1; }

private:
    std::function<void(jobs::T_JobProgress&)> body_;
};

// Runs under Xvfb in toolkit_windows: without a display Wine makes no window.
class ProcessJobsWithWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!intui::win32::DisplayAvailable()) GTEST_SKIP() << "no display: runs under Xvfb in toolkit_windows";
        run_state::CreateVariableTable();
        run_state::SetVariableText(63, "Test");
        run_state::SetVariableText(111, "Cancel");
        run_state::SetVariableText(116, "Abort installation?");
        run_state::SetVariableText(117, "%k63 - Installation ...");
        jobs::ClearJobs();
        // The owner is not shown: under Wine on Xvfb every top-level window
        // that was shown costs a second when it goes.
        ASSERT_TRUE(owner_.Create());
    }
    void TearDown() override {
        jobs::ClearJobs();
        run_state::ReleaseVariableTable();
    }
    void Add(std::function<void(jobs::T_JobProgress&)> body) {
        jobs::AddJob("", 0, std::make_unique<InsideJob>(std::move(body)));
    }
    static HWND ProgressWindow() { return ::FindWindowW(nullptr, L"Test - Installation ..."); }

    intui::win32::TopWindow owner_{"Owner"};
    run_state::testing::ScriptedRequester answers_;
};

TEST_F(ProcessJobsWithWindowTest, TheOwnerRestsDuringTheRunAndASecondRunStartsNothing) {
    bool ownerEnabled = true;
    bool secondRun = true;
    bool running = false;
    HWND window = nullptr;
    HWND windowOwner = nullptr;
    Add([&](jobs::T_JobProgress&) {
        ownerEnabled = ::IsWindowEnabled(owner_.Handle()) != FALSE;
        running = JobsWithWindowRunning();
        secondRun = ProcessJobsWithWindow(owner_.Handle());
        window = ProgressWindow();
        windowOwner = ::GetWindow(window, GW_OWNER);
    });
    EXPECT_TRUE(ProcessJobsWithWindow(owner_.Handle()));
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(running);
    EXPECT_FALSE(secondRun);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowOwner, owner_.Handle());

    EXPECT_TRUE(::IsWindowEnabled(owner_.Handle()));
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(JobsWithWindowRunning());
    EXPECT_FALSE(CancelJobsWithWindow());
}

// The window handles its messages while the jobs run; a quit request it
// meets there is the program's, and comes back when the run is over.
TEST_F(ProcessJobsWithWindowTest, AQuitRequestDuringTheRunIsPostedAgainAfterIt) {
    bool quitLeftDuringTheRun = true;
    Add([&](jobs::T_JobProgress& progress) {
        ::PostQuitMessage(7);
        progress.IsAborted();  // lets the window handle its messages
        MSG message;
        quitLeftDuringTheRun = ::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    });
    EXPECT_TRUE(ProcessJobsWithWindow(owner_.Handle()));
    EXPECT_FALSE(quitLeftDuringTheRun);
    MSG message;
    ASSERT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

// A close message to the progress window and a close request for the owner
// are cancel requests: each asks the abort question; No goes on, Yes ends
// the run before the next job.
TEST_F(ProcessJobsWithWindowTest, CloseRequestsAskTheAbortQuestion) {
    answers_.answer(RequesterAnswer::No);
    answers_.answer(RequesterAnswer::Yes);
    bool lastJobRan = false;
    Add([&](jobs::T_JobProgress&) { ::PostMessageW(ProgressWindow(), WM_CLOSE, 0, 0); });
    Add([&](jobs::T_JobProgress&) { EXPECT_TRUE(CancelJobsWithWindow()); });
    Add([&](jobs::T_JobProgress&) { lastJobRan = true; });
    EXPECT_FALSE(ProcessJobsWithWindow(owner_.Handle()));
    EXPECT_FALSE(lastJobRan);
    ASSERT_EQ(answers_.asked.size(), 2u);
    EXPECT_EQ(answers_.asked[0].body, "Abort installation?");
    EXPECT_EQ(answers_.asked[1].body, "Abort installation?");
}

}  // namespace
}  // namespace wizard::win32
