#include "run_state/requesters.h"

#include "run_state/protocol.h"

namespace run_state {
namespace {

// Without a backend (no window system) a question is answered as if the
// box had been closed, which is the cautious answer everywhere.
RequesterBackend* gBackend = nullptr;
bool gUnattended = false;

RequesterAnswer Run(const RequesterRequest& request) {
    if (gUnattended) return SafeAnswer(request);
    return gBackend ? gBackend->Show(request) : RequesterAnswer::Cancel;
}

// OK requesters: question or error kind.
bool RunOkCancel(RequesterKind kind, std::string_view text, bool withCancel) {
    RequesterRequest request;
    request.kind = kind;
    request.body = std::string(text);
    request.withCancel = withCancel;
    const RequesterAnswer answer = Run(request);
    // Without Cancel the only button is OK: whatever closed the box, it counts as OK.
    const bool ok = answer == RequesterAnswer::Ok || !withCancel;
    run_state::LogDateLine();
    if (kind == RequesterKind::Error) {
        run_state::LogWarn("gui", "\n------ Error-Req: %#s ------\n%s\n------>><<------\n\n", request.title,
                           request.body);
    } else {
        run_state::LogPlain("gui", "\n------ BOOL-Req: %#s ------\n%s\n------>> %s <<------\n\n", request.title,
                            request.body, ok ? "Ok" : "Cancel");
    }
    return ok;
}

}  // namespace

const char* RequesterKindName(RequesterKind kind) {
    switch (kind) {
        case RequesterKind::Question:
            return "question";
        case RequesterKind::Error:
            return "error";
        case RequesterKind::YesNo:
            return "yes-no";
    }
    return "unknown";
}

const char* RequesterAnswerName(RequesterAnswer answer) {
    switch (answer) {
        case RequesterAnswer::Ok:
            return "ok";
        case RequesterAnswer::Cancel:
            return "cancel";
        case RequesterAnswer::Yes:
            return "yes";
        case RequesterAnswer::No:
            return "no";
    }
    return "unknown";
}

RequesterBackend* SetRequesterBackend(RequesterBackend* backend) {
    RequesterBackend* previous = gBackend;
    gBackend = backend;
    return previous;
}

void SetRequestersUnattended(bool unattended) { gUnattended = unattended; }

RequesterAnswer SafeAnswer(const RequesterRequest& request) {
    if (request.withCancel) return RequesterAnswer::Cancel;
    // A box with only OK has nothing else to answer; for a question of
    // yes or no, No is the answer that changes nothing.
    return request.kind == RequesterKind::YesNo ? RequesterAnswer::No : RequesterAnswer::Ok;
}

void AskOk(std::string_view text) { RunOkCancel(RequesterKind::Question, text, false); }
bool AskOkCancel(std::string_view text) { return RunOkCancel(RequesterKind::Question, text, true); }
void ShowError(std::string_view text) { RunOkCancel(RequesterKind::Error, text, false); }

bool AskYesNo(std::string_view text) {
    RequesterRequest request;
    request.kind = RequesterKind::YesNo;
    request.body = std::string(text);
    const RequesterAnswer answer = Run(request);
    run_state::LogDateLine();
    const char* shown = answer == RequesterAnswer::Yes ? "Ok" : answer == RequesterAnswer::No ? "NO" : "Cancel";
    run_state::LogPlain("gui", "\n------ YNC-Req: %#s ------\n%s\n------>> %s <<------\n\n", request.title,
                        request.body, shown);
    return answer == RequesterAnswer::Yes;
}

}  // namespace run_state
