/*
 * Sends the support mail through the MAPI layer in a fixed order. The log hooks come first, so
 * every later mail step writes to the protocol; then come subject, body, the dialog request, the
 * zipped protocol when its path is known, and the recipient. Only mailSend's result counts, and
 * the results of the earlier steps are not checked.
 */
#include "diagnostics/win32/support_mail.h"

#include "diagnostics/mail_log.h"
#include "diagnostics/win32/mapi_mail.h"
#include "run_state/protocol.h"
#include "run_state/requesters.h"
#include "run_state/variables.h"

namespace diagnostics::win32 {
namespace {

constexpr char kMailTag[] = "vavozoravodu";
constexpr int kTextMailFailed = 142;

// Each line is passed as a "%s" argument, so a '%' in it is never read as a format.
void ProgressToProtocol(std::string_view line) { run_state::LogInfo(kMailTag, "%s", line); }
void ErrorToProtocol(std::string_view line) { run_state::LogError(kMailTag, "%s", line); }

}  // namespace

bool sendSupportMail() {
    SetMailLogHooks(ProgressToProtocol, ErrorToProtocol);
    mailBegin();
    mailSetSubject(run_state::ExpandVariable(run_state::kVarSupportSubject));
    mailSetBody(run_state::ExpandVariable(run_state::kVarSupportTitle));
    mailShowDialog();
    const std::string& protocol = run_state::ProtocolPath();
    if (!protocol.empty()) mailAddZippedAttachment(protocol);
    mailSetRecipient(run_state::ExpandVariable(run_state::kVarSupportMail));
    return mailSend();
}

void StartSupportMail() {
    if (!sendSupportMail()) run_state::ShowError(run_state::ExpandVariable(kTextMailFailed));
}

}  // namespace diagnostics::win32
