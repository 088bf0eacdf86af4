/*
 * Shows a requester as a modal Windows message box owned by the root of the focused window. The
 * request kind is turned into icon, modality and buttons, and the pressed button is turned back
 * into an answer.
 */
#include "wizard/win32/message_box_requester.h"

#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

namespace wizard::win32 {
namespace {

// Errors are system modal with OK only. Questions are task modal, and withCancel adds Cancel to OK
// or to Yes/No.
UINT StyleOf(const run_state::RequesterRequest& request, HWND owner) {
    UINT style = 0;
    switch (request.kind) {
        case run_state::RequesterKind::Error:
            style = MB_ICONERROR | MB_SYSTEMMODAL | MB_OK;
            break;
        case run_state::RequesterKind::Question:
            style = MB_ICONQUESTION | MB_TASKMODAL | (request.withCancel ? MB_OKCANCEL : MB_OK);
            break;
        case run_state::RequesterKind::YesNo:
            style = MB_ICONQUESTION | MB_TASKMODAL | (request.withCancel ? MB_YESNOCANCEL : MB_YESNO);
            break;
    }
    // A question asked before the wizard window exists must still be seen.
    if (!owner) style |= MB_TOPMOST | MB_SETFOREGROUND;
    return style;
}

// Any result not matched becomes Cancel, including IDCANCEL and the 0 of a failed call.
run_state::RequesterAnswer AnswerOf(int result) {
    switch (result) {
        case IDOK:
            return run_state::RequesterAnswer::Ok;
        case IDYES:
            return run_state::RequesterAnswer::Yes;
        case IDNO:
            return run_state::RequesterAnswer::No;
        default:
            return run_state::RequesterAnswer::Cancel;
    }
}

}  // namespace

run_state::RequesterAnswer MessageBoxRequester::Show(const run_state::RequesterRequest& request) {
    using support::win32::Wide;
    // The box belongs to the window that has the keyboard focus, which is
    // disabled while the box is open.
    HWND owner = GetFocus();
    if (owner) owner = GetAncestor(owner, GA_ROOT);
    // Only an owner that was enabled before is enabled again afterwards, so an owner that was
    // already disabled stays disabled.
    const bool reenable = owner && IsWindowEnabled(owner);
    if (reenable) EnableWindow(owner, FALSE);
    const int result = MessageBoxW(owner, Wide(request.body).c_str(), Wide(request.title).c_str(), StyleOf(request, owner));
    if (reenable) EnableWindow(owner, TRUE);
    return AnswerOf(result);
}

}  // namespace wizard::win32
