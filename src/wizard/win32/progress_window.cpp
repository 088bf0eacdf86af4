#include "wizard/win32/progress_window.h"

#include "run_state/variables.h"

namespace wizard::win32 {
namespace {

constexpr int kTextCancel = 111;

}  // namespace

ProgressWindow::ProgressWindow(const std::string& title, T_Clock& clock) : window_(title), estimator_(clock) {
    intui_layouter::IDC_LayoutParameters column;
    column.spacing = 8;
    column.borderLeft = column.borderTop = column.borderRight = column.borderBottom = 11;
    window_.Root().SetLayoutParameters(column);
    window_.Root().AddChild(status_);
    window_.Root().AddChild(panel_);
    window_.Root().AddChild(buttons_);
    window_.Root().SetChildWeight(status_, 0.0f);
    window_.Root().SetChildWeight(buttons_, 0.0f);
    window_.Root().SetChildAlignment(buttons_, intui_layouter::kAlignAllSides | intui_layouter::kAlignStretch);

    // The cancel control sits at the right end of its row.
    intui_layouter::IDC_LayoutParameters row;
    row.orientation = intui_layouter::IDC_Orientation::Horizontal;
    row.leadingWeight = 1.0f;
    buttons_.SetLayoutParameters(row);
    buttons_.AddChild(cancel_);
    buttons_.SetChildWeight(cancel_, 0.0f);
    cancel_.SetText(run_state::ExpandVariable(kTextCancel));
    cancel_.SetCallback([this](int) { RequestCancel(); });
    window_.SetCancelHandler([this] { RequestCancel(); });
}

ProgressWindow::~ProgressWindow() {
    if (quitSeen_) ::PostQuitMessage(quitCode_);
}

bool ProgressWindow::Open(HWND owner) {
    if (!window_.Create(owner)) return false;
    window_.Show();
    return true;
}

void ProgressWindow::SetProgress(double fraction) {
    if (const std::optional<std::string> status = estimator_.Sample(fraction)) SetStatusText(*status);
    panel_.SetValue(fraction);
}

void ProgressWindow::SetStepText(const std::string& text) { panel_.SetText(text, 0); }

void ProgressWindow::SetStatusText(const std::string& text) { status_.SetText(text); }

void ProgressWindow::RequestCancel() {
    if (!paused_) cancelRequested_ = true;
}

bool ProgressWindow::CancelPressed() {
    const bool pressed = cancelRequested_;
    cancelRequested_ = false;
    return pressed;
}

void ProgressWindow::Pause() {
    paused_ = true;
    cancel_.SetEnabled(false);
}

void ProgressWindow::Resume() {
    paused_ = false;
    cancelRequested_ = false;
    cancel_.SetEnabled(true);
}

// The jobs run on the thread of the windows, so this is where the windows
// answer while a job works. A quit request is kept for the program's own
// loop: handling it here would end nothing, and posting it again at once
// would only meet it again on the next call.
void ProgressWindow::HandleMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitSeen_ = true;
            quitCode_ = static_cast<int>(message.wParam);
            continue;
        }
        if (Handle() != nullptr && ::IsDialogMessageW(Handle(), &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace wizard::win32
