// The fatal-error report: the stacks of every thread into the protocol, a
// minidump when the dump mode wants one, and a system-modal message that
// tells the user what to send to support.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "diagnostics/win32/stack_walker.h"
#include "support/win32/windows_api.h"

namespace diagnostics::win32 {

// "DumpMode" (a DWORD) of "Software\Quorin", the user's first, then the
// machine's; the default when none is found.
std::uint32_t ReadDumpMode();

// The report of all threads: the exception's header and the caller's text,
// the faulting (or current) thread, every other thread of the process.
void walkStacks(StackWalkerSession& walker, EXCEPTION_POINTERS* exception, std::string_view text);

// Writes the dump into the user's crash-report folder as the dump mode says
// (without asking when ask is false, though a mode that never wants a
// dump is kept); true when the case is settled:
// written, or declined by the mode. The written path is left in dumpPath.
bool writeCrashDump(StackWalkerSession& walker, EXCEPTION_POINTERS* exception, bool ask, std::uint32_t dumpMode,
                    std::string& dumpPath);

// The whole report; false once a process has shown nine of them. A stack
// overflow is reported from a helper thread.
bool reportFatalError(EXCEPTION_POINTERS* exception, std::string_view text);

// An unattended run shows no message box: its reports go only to the
// protocol and the dump.
void SetFatalReportsUnattended(bool unattended);

}  // namespace diagnostics::win32
