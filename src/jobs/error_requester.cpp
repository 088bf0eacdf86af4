/*
 * Builds the requesters that file jobs show after a failed operation. CopyErrorRequester counts
 * the error, reads the support library's last error code and turns it into a detail text. It then
 * shows a question or a notice built from numbered variable texts. TreeCopyErrorRequester stops
 * asking after a few errors, and ReportErrorCount shows the total at the end. The help-page and
 * support-mail hooks are function pointers set by other layers and called only when set.
 */
#include "jobs/error_requester.h"

#include "run_state/requesters.h"
#include "run_state/variables.h"
#include "support/error_codes.h"

namespace jobs {
namespace {

constexpr int kTextProcessingError = 103;
constexpr int kTextIgnoreTail = 104;
constexpr int kTextDirectoryError = 105;
constexpr int kTextErrorCount = 106;
constexpr int kTextAccessDenied = 107;
constexpr int kTextWriteProtected = 108;
constexpr int kTextInUse = 109;
constexpr int kTextOfferMail = 141;
// Once the count is above this, the tree variant skips without asking.
constexpr int kAskedErrorsInTree = 2;

HelpPageOpener gHelpPageOpener = nullptr;
SupportMailStarter gSupportMailStarter = nullptr;

std::string Text(int id) { return run_state::ExpandVariable(id); }
// A text with conversions for arguments: its %k references are resolved in
// the same formatting pass that fills the arguments.
const std::string& FormatText(int id) { return run_state::GetVariableText(id); }

}  // namespace

const char* const kFilesInUseHelpAddress = "https://www.quorin.example/%k57/help/files-in-use.html";

const char* ErrorRequesterModeName(ErrorRequesterMode mode) {
    switch (mode) {
        case ErrorRequesterMode::Question: return "question";
        case ErrorRequesterMode::Notice: return "notice";
        case ErrorRequesterMode::DirectoryNotice: return "directory notice";
    }
    return "unknown";
}

void SetHelpPageOpener(HelpPageOpener opener) { gHelpPageOpener = opener; }
void SetSupportMailStarter(SupportMailStarter starter) { gSupportMailStarter = starter; }

std::string ErrorDetailText(std::int32_t code) {
    switch (code) {
        case support::kErrAccessDenied: return Text(kTextAccessDenied);
        case support::kErrWriteProtected: return Text(kTextWriteProtected);
        case support::kErrInUse: return Text(kTextInUse);
        default: return support::ErrorText(code);
    }
}

bool CopyErrorRequester(ErrorRequesterMode mode, JobErrors& errors, const std::string& path) {
    // Counted before anything is shown, so the tree variant sees this error on its next call.
    ++errors.count;
    const std::int32_t code = support::LastErrorCode();
    const std::string detail = ErrorDetailText(code);
    if (code == support::kErrInUse) errors.offerFilesInUseHelp = true;
    const bool known = code == support::kErrAccessDenied || code == support::kErrWriteProtected ||
                       code == support::kErrInUse;
    // A question about access denied, write protection or a file in use becomes a notice, so the
    // function then returns false.
    if (known && mode == ErrorRequesterMode::Question) mode = ErrorRequesterMode::Notice;

    bool skip = false;
    switch (mode) {
        case ErrorRequesterMode::Question:
            // A yes answer means skip the object and continue.
            skip = run_state::AskYesNo(run_state::FormatVariables(FormatText(kTextProcessingError), path, detail, code,
                                                                  Text(kTextIgnoreTail)));
            break;
        case ErrorRequesterMode::Notice:
            run_state::AskOk(run_state::FormatVariables(FormatText(kTextProcessingError), path, detail, code, ""));
            break;
        case ErrorRequesterMode::DirectoryNotice:
            run_state::AskOk(run_state::FormatVariables(FormatText(kTextDirectoryError), path, detail, code, ""));
            break;
    }
    // Because of the downgrade above, every in-use error arrives here in a notice mode, so the
    // page opens whenever an opener is set.
    if (mode != ErrorRequesterMode::Question && code == support::kErrInUse && gHelpPageOpener)
        gHelpPageOpener(run_state::ExpandText(kFilesInUseHelpAddress));
    return skip;
}

bool TreeCopyErrorRequester(JobErrors& errors, const std::string& path) {
    // Calls made at counts 0, 1 and 2 ask and raise the count to 3; after that each failure is
    // skipped and the count stays at 3.
    if (errors.count > kAskedErrorsInTree) return true;
    return CopyErrorRequester(ErrorRequesterMode::Question, errors, path);
}

void ReportErrorCount(const JobErrors& errors) {
    if (errors.count <= 0) return;
    const std::string text =
        run_state::FormatVariables(FormatText(kTextErrorCount), errors.count) + "\n\n" + Text(kTextOfferMail);
    // The mail starts only when the user confirms and a starter is installed.
    if (run_state::AskOkCancel(text) && gSupportMailStarter) gSupportMailStarter();
}

}  // namespace jobs
