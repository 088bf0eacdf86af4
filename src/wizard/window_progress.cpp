#include "wizard/window_progress.h"

#include <algorithm>
#include <cmath>

#include "run_state/requesters.h"
#include "run_state/variables.h"

namespace wizard {
namespace {

constexpr int kTextAbortQuestion = 116;
// A job that reports often is not slowed down by the window, and the window
// still answers within a glance.
constexpr double kMessageInterval = 0.05;

double Clamped(double value) { return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0); }

}  // namespace

bool OverallFraction(int done, int total, int weight, double jobFraction, double& overall) {
    if (total == 0) return false;
    const double units = static_cast<double>(done) + Clamped(jobFraction) * static_cast<double>(weight);
    overall = Clamped(units / static_cast<double>(total));
    return true;
}

void T_WindowProgress::BeginJob(int done, int total, int weight) {
    done_ = done;
    total_ = total;
    weight_ = weight;
    ShowJobFraction(0.0);
}

void T_WindowProgress::SetFraction(double fraction) { ShowJobFraction(fraction); }

void T_WindowProgress::SetStep(int n, int count) {
    if (count <= 0) return;
    ShowJobFraction(static_cast<double>(n) / static_cast<double>(count));
}

// A job that copies many small files reports each one: the window shows
// the latest text and fraction at most once per interval, since every
// change of a control costs more than the copy of a small file.
void T_WindowProgress::SetText(const std::string& text) {
    pendingText_ = text;
    textPending_ = true;
    KeepAlive();
}

void T_WindowProgress::ShowJobFraction(double jobFraction) {
    if (OverallFraction(done_, total_, weight_, jobFraction, pendingFraction_)) fractionPending_ = true;
    KeepAlive();
}

bool T_WindowProgress::ShowPending() {
    const double now = clock_.Seconds();
    if (handledOnce_ && now - lastHandled_ < kMessageInterval) return false;
    handledOnce_ = true;
    lastHandled_ = now;
    if (textPending_) view_.SetStepText(pendingText_);
    if (fractionPending_) view_.SetProgress(pendingFraction_);
    textPending_ = fractionPending_ = false;
    return true;
}

void T_WindowProgress::KeepAlive() {
    if (ShowPending()) view_.HandleMessages();
}

// The processor's question always lets the window handle its messages, so
// that a close request posted just before is seen; looking for none costs
// little, unlike changing a control.
bool T_WindowProgress::IsAborted() {
    if (aborted_) return true;
    ShowPending();
    view_.HandleMessages();
    if (!view_.CancelPressed()) return false;
    view_.Pause();
    if (run_state::AskYesNo(run_state::ExpandVariable(kTextAbortQuestion))) {
        aborted_ = true;
        return true;
    }
    view_.Resume();
    return false;
}

}  // namespace wizard
