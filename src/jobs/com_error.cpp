/*
 * Maps the known registration codes to texts and shows a failure in an OK requester, with the
 * known text or the bare code.
 */
#include "jobs/com_error.h"

#include "run_state/requesters.h"

namespace jobs {

const char* ComErrorText(ComResult code) {
    switch (code) {
        case kComAccessDenied: return "Access denied";
        case kComNotImplemented: return "Not Implemented";
        case kComRegistryAccess: return "Can't Modify Registry-Values";
        case kComCannotLoad: return "Can't Open/Load Modul/Library";
        case kComOutOfMemory: return "Out Of Memory";
        default: return nullptr;
    }
}

void ReportComError(ComResult code, const std::string& extra) {
    if (code == kComOk) return;
    if (const char* text = ComErrorText(code)) {
        run_state::AskOkFormatted("%s (%x)\n%s", text, code, extra);
    } else {
        // kComFailed and any other code without a text reach this branch and are shown by their
        // number alone.
        run_state::AskOkFormatted("Error %#x\n%s", code, extra);
    }
}

}  // namespace jobs
