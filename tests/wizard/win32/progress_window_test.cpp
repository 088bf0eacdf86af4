#include "wizard/win32/progress_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intui/win32/display_available.h"
#include "run_state/variables.h"
#include "support/win32/wide.h"

namespace wizard::win32 {
namespace {

class FakeClock final : public T_Clock {
public:
    double Seconds() override { return now; }
    double now = 100.0;
};

std::string TextOf(HWND window) {
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    return support::win32::Narrow(text);
}

bool Shown(HWND window) { return (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// Runs under Xvfb in toolkit_windows: without a display Wine makes no window.
class ProgressWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!intui::win32::DisplayAvailable()) GTEST_SKIP() << "no display: runs under Xvfb in toolkit_windows";
        run_state::CreateVariableTable();
        run_state::SetVariableText(111, "Cancel");
        run_state::SetVariableText(139, "%.0f seconds remaining");
        window_ = std::make_unique<ProgressWindow>("Progress", clock_);
        ASSERT_TRUE(window_->Open(nullptr));
        for (HWND child = ::GetWindow(window_->Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            children_.push_back(child);
        ASSERT_EQ(children_.size(), 4u);  // status line, step line, bar, cancel control
    }
    void TearDown() override {
        window_.reset();
        run_state::ReleaseVariableTable();
    }
    HWND Status() const { return children_[0]; }
    HWND Bar() const { return children_[2]; }
    HWND Cancel() const { return children_[3]; }

    FakeClock clock_;
    std::unique_ptr<ProgressWindow> window_;
    std::vector<HWND> children_;
};

// A steady run shows its remaining time after 15 s; a fraction below -0.1
// hides the bar, clears the line and starts the estimate afresh.
TEST_F(ProgressWindowTest, TheEstimateAndANegativeFraction) {
    for (int second = 0; second <= 20; second += 5) {
        clock_.now = 100.0 + second;
        window_->SetProgress(second / 40.0);
    }
    EXPECT_EQ(TextOf(Status()), "20 seconds remaining");
    EXPECT_EQ(TextOf(Bar()), "50 %");
    window_->SetProgress(-0.05);  // hides the bar, keeps the estimate
    EXPECT_FALSE(Shown(Bar()));
    EXPECT_EQ(TextOf(Status()), "20 seconds remaining");
    window_->SetProgress(-1.0);
    EXPECT_FALSE(Shown(Bar()));
    EXPECT_EQ(TextOf(Status()), "");
    clock_.now += 20;
    window_->SetProgress(0.6);
    EXPECT_TRUE(Shown(Bar()));
    EXPECT_EQ(TextOf(Bar()), "60 %");
    EXPECT_EQ(TextOf(Status()), "");  // a new run: nothing in its first 15 s
}

// Every way of closing the window is one cancel request, taken once; while
// the question is open the control is disabled and requests are ignored.
TEST_F(ProgressWindowTest, CancelRequestsAreRecordedOnce) {
    EXPECT_FALSE(window_->CancelPressed());
    ::SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(window_->CancelPressed());
    EXPECT_FALSE(window_->CancelPressed());
    ::SendMessageW(Cancel(), BM_CLICK, 0, 0);
    EXPECT_TRUE(window_->CancelPressed());

    window_->Pause();
    EXPECT_FALSE(::IsWindowEnabled(Cancel()));
    ::SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(window_->CancelPressed());
    window_->Resume();
    EXPECT_TRUE(::IsWindowEnabled(Cancel()));
    EXPECT_FALSE(window_->CancelPressed());
}

}  // namespace
}  // namespace wizard::win32
