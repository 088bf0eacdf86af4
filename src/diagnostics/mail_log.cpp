/*
 * Keeps two plain function pointers as hooks and forwards each line to its hook, dropping the line
 * while that hook is null.
 */
#include "diagnostics/mail_log.h"

namespace diagnostics {
namespace {

MailLogHook gProgress = nullptr;
MailLogHook gError = nullptr;

}  // namespace

void SetMailLogHooks(MailLogHook progress, MailLogHook error) {
    gProgress = progress;
    gError = error;
}

void MailProgressLine(std::string_view line) {
    if (gProgress) gProgress(line);
}

void MailErrorLine(std::string_view line) {
    if (gError) gError(line);
}

}  // namespace diagnostics
