/*
 * Sends each formatted support notice to the installed sink, or to kprintf when none is set.
 */
#include "support/diagnostics.h"

#include <atomic>

#include "support/kprintf.h"

namespace support {
namespace {

std::atomic<DiagnosticSink> gSink{nullptr};

}  // namespace

void SetDiagnosticSink(DiagnosticSink sink) { gSink = sink; }

void SupportDiagnosticArgs(std::string_view format, std::span<const FormatArg> args) {
    // Reads the sink once for both the test and the call.
    if (const DiagnosticSink sink = gSink) {
        sink(FormatArgs(format, args));
    } else {
        KprintfArgs(format, args);
    }
}

}  // namespace support
