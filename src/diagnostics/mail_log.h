// Where the support mail's own lines go: one hook for progress, one for
// errors. The mail points them at the protocol before its first step;
// unset hooks drop the lines.
#pragma once

#include <string_view>

#include "support/format.h"

namespace diagnostics {

using MailLogHook = void (*)(std::string_view line);

void SetMailLogHooks(MailLogHook progress, MailLogHook error);

void MailProgressLine(std::string_view line);
void MailErrorLine(std::string_view line);

template <typename... A>
void MailProgress(std::string_view format, const A&... args) {
    MailProgressLine(support::Format(format, args...));
}
template <typename... A>
void MailError(std::string_view format, const A&... args) {
    MailErrorLine(support::Format(format, args...));
}

}  // namespace diagnostics
