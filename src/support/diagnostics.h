// The support layer's own notices for developers: things worth knowing that
// are no failure (a failure goes back to the caller, who reports it). While
// a run is on they go into its protocol; otherwise to the kprintf channel.
#pragma once

#include <span>
#include <string_view>

#include "support/format.h"

namespace support {

// Receives each formatted notice, inside the support call that raised it.
// A sink that writes the protocol takes the protocol's lock and uses the
// formatter, path texts, encodings and plain file operations: those raise
// no notices, or a notice raised during a protocol write would wait for
// that write forever.
using DiagnosticSink = void (*)(std::string_view text);

// Null sends the notices to the kprintf channel again.
void SetDiagnosticSink(DiagnosticSink sink);

void SupportDiagnosticArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... A>
void SupportDiagnostic(std::string_view format, const A&... args) {
    const FormatArg packed[] = {FormatArg(args)..., FormatArg()};
    SupportDiagnosticArgs(format, std::span<const FormatArg>(packed, sizeof...(A)));
}

}  // namespace support
