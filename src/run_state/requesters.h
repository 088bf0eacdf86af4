// The modal questions and notices every part of the setup may open. Each
// leaves one block in the protocol. Where the answer comes from is a
// backend: Windows message boxes in the program, a scripted source in tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/format.h"

namespace run_state {

enum class RequesterKind { Question, Error, YesNo };
const char* RequesterKindName(RequesterKind kind);

enum class RequesterAnswer { Ok, Cancel, Yes, No };
const char* RequesterAnswerName(RequesterAnswer answer);

struct RequesterRequest {
    RequesterKind kind = RequesterKind::Question;
    std::string title;
    std::string body;
    bool withCancel = false;
};

class RequesterBackend {
public:
    virtual ~RequesterBackend() = default;
    // Shows the request modally and returns the answer (closing the box is Cancel).
    virtual RequesterAnswer Show(const RequesterRequest& request) = 0;
};

// Installs the backend; returns the previous one (tests restore it).
RequesterBackend* SetRequesterBackend(RequesterBackend* backend);

// An unattended run never asks anybody: every requester takes its safe
// answer (No, Cancel; a notice is only logged) without the backend, and
// still writes its protocol block with that answer.
void SetRequestersUnattended(bool unattended);
RequesterAnswer SafeAnswer(const RequesterRequest& request);

void AskOk(std::string_view text);
bool AskOkCancel(std::string_view text);
bool AskYesNo(std::string_view text);
void ShowError(std::string_view text);

// The formatting forms: the text is made with the formatter first.
template <typename... A>
void AskOkFormatted(std::string_view format, const A&... args) {
    AskOk(support::Format(format, args...));
}
template <typename... A>
bool AskOkCancelFormatted(std::string_view format, const A&... args) {
    return AskOkCancel(support::Format(format, args...));
}
template <typename... A>
bool AskYesNoFormatted(std::string_view format, const A&... args) {
    return AskYesNo(support::Format(format, args...));
}
template <typename... A>
void ShowErrorFormatted(std::string_view format, const A&... args) {
    ShowError(support::Format(format, args...));
}

}  // namespace run_state
