#include "wizard/win32/wizard_frame.h"

#include "run_state/variables.h"
#include "wizard/page_ids.h"
#include "wizard/win32/process_jobs_with_window.h"

namespace wizard::win32 {
namespace {

// The page area keeps its size from page to page, so that the window and
// its buttons stay where they are; long texts scroll or wrap inside it.
constexpr vazoz_aro::IDC_Size kPageSize{560, 380};

}  // namespace

WizardFrame::WizardFrame(const std::string& title, ButtonHandler onButton)
    : window_(title), back_(kButtonBack), next_(kButtonNext), cancel_(kButtonCancel), onButton_(std::move(onButton)) {
    intui_layouter::IDC_LayoutParameters outer;
    outer.spacing = 11;
    outer.borderLeft = outer.borderTop = outer.borderRight = outer.borderBottom = 11;
    window_.Root().SetLayoutParameters(outer);
    window_.Root().AddChild(pageSlot_);
    window_.Root().SetChildFixedSize(pageSlot_, kPageSize);
    window_.Root().AddChild(buttons_);
    window_.Root().SetChildWeight(buttons_, 0.0f);
    window_.Root().SetChildAlignment(buttons_, intui_layouter::kAlignAllSides | intui_layouter::kAlignStretch);

    intui_layouter::IDC_LayoutParameters row;
    row.orientation = intui_layouter::IDC_Orientation::Horizontal;
    row.spacing = 6;
    row.leadingWeight = 1.0f;
    buttons_.SetLayoutParameters(row);
    for (intui::win32::ButtonGadget* button : {&back_, &next_, &cancel_}) {
        buttons_.AddChild(*button);
        buttons_.SetChildWeight(*button, 0.0f);
        button->SetCallback([this](int id) { Press(id); });
    }
    window_.SetDefaultButton(&next_);
    // Closing the wizard while the jobs run asks to abort them.
    window_.SetCancelHandler([this] {
        if (!CancelJobsWithWindow()) Press(kButtonCancel);
    });
    SetButtons(ButtonBarState{});
}

bool WizardFrame::Create() { return window_.Create(); }

void WizardFrame::Show() {
    window_.Show();
    FocusNext();
}

intui::win32::ButtonGadget* WizardFrame::ButtonOf(int buttonId) {
    switch (buttonId) {
        case kButtonBack:
            return &back_;
        case kButtonNext:
            return &next_;
        case kButtonCancel:
            return &cancel_;
        default:
            return nullptr;
    }
}

void WizardFrame::SetButtons(const ButtonBarState& state) {
    const std::pair<intui::win32::ButtonGadget*, const ButtonState*> buttons[] = {
        {&back_, &state.back}, {&next_, &state.next}, {&cancel_, &state.cancel}};
    for (const auto& [button, wanted] : buttons) {
        button->SetText(run_state::ExpandVariable(wanted->labelText));
        button->SetEnabled(wanted->enabled);
        // A hidden button takes no room: a long label (the agreement's
        // Next) still fits beside the others on a small screen.
        buttons_.SetChildVisible(*button, wanted->shown);
    }
    buttons_.Relayout();
}

void WizardFrame::SetNextEnabled(bool enabled) { next_.SetEnabled(enabled); }

std::string WizardFrame::ButtonLabel(int buttonId) {
    const intui::win32::ButtonGadget* button = ButtonOf(buttonId);
    return button != nullptr ? button->Text() : std::string();
}

void WizardFrame::PutPage(vazoz_aro::IDC_GuiInterface& page) {
    if (page_ != nullptr) pageSlot_.RemoveChild(*page_);
    page_ = &page;
    pageSlot_.AddChild(page);
    Relayout();
    FocusNext();
}

void WizardFrame::Relayout() {
    pageSlot_.InvalidateLayout();
    window_.Relayout();
}

void WizardFrame::FocusNext() {
    HWND next = next_.Handle();
    if (next != nullptr && ::IsWindowVisible(next) && ::IsWindowEnabled(next)) ::SetFocus(next);
}

// While the jobs run, the frame's buttons do nothing.
void WizardFrame::Press(int buttonId) {
    if (JobsWithWindowRunning() || ended_) return;
    onButton_(buttonId);
}

void WizardFrame::End() {
    ended_ = true;
    if (Handle() != nullptr) ::PostMessageW(Handle(), WM_NULL, 0, 0);
}

void WizardFrame::RunMessageLoop() {
    window_.RunMessageLoop([this] { return ended_; });
}

}  // namespace wizard::win32
