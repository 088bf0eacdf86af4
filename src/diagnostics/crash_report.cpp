/*
 * Turns the facts of a crash into the report's decisions and texts without calling Windows. The
 * dump mode's two bytes pick whether a dump is written and what opens afterwards, and a counter
 * limits the reports of a process. The module path, file version and local time build the dump
 * file's name. The exception code and its parameters give the protocol's header, and the program
 * name, version, code or caller's text and support address give the message box's text, cut to its
 * limit.
 */
#include "diagnostics/crash_report.h"

#include "support/format.h"

namespace diagnostics {
namespace {

constexpr std::size_t kMaxDumpPath = 259;
constexpr std::size_t kMaxMessage = 1999;

constexpr std::uint32_t kBreakpoint = 0x80000003;
constexpr std::uint32_t kIllegalInstruction = 0xC000001D;
constexpr std::uint32_t kIntegerDivideByZero = 0xC0000094;
constexpr std::uint32_t kStackOverflow = 0xC00000FD;
constexpr std::uint32_t kAccessViolation = 0xC0000005;

// A version counts as absent when all four parts are 0, which is what FileVersionOf gives for a
// file without a version resource.
bool IsZero(const FileVersion& version) { return (version[0] | version[1] | version[2] | version[3]) == 0; }

}  // namespace

DumpWrite DumpWriteOf(std::uint32_t dumpMode) {
    // Only the low byte counts: 0x301 gives 1, which, like any value other than 0 or 2, means
    // asking.
    switch (dumpMode & 0xFF) {
        case 0:
            return DumpWrite::Never;
        case 2:
            return DumpWrite::Always;
        default:
            return DumpWrite::Ask;
    }
}

AfterReport AfterReportOf(std::uint32_t dumpMode) {
    // This is the second byte: 0x301 gives 3 and opens the dump folder; values other than 1 and 3
    // do nothing.
    switch ((dumpMode >> 8) & 0xFF) {
        case 0x01:
            return AfterReport::OpenProtocolFinder;
        case 0x03:
            return AfterReport::OpenDumpFolder;
        default:
            return AfterReport::Nothing;
    }
}

FatalReportCounter::Report FatalReportCounter::Next() {
    // remaining_ starts at 10 and stops at 0. Calls one to nine therefore see 9 down to 1 and
    // report, the first as First and the others as Later, and every later call gets None.
    if (remaining_ > 0) --remaining_;
    if (remaining_ <= 0) return Report::None;
    return remaining_ == 9 ? Report::First : Report::Later;
}

std::string ProgramFileOf(std::string_view modulePath) {
    const std::size_t slash = modulePath.rfind('\\');
    // Without a backslash the result is the fixed fallback name, not the whole input.
    if (slash == std::string_view::npos) return "Unkown";
    return std::string(modulePath.substr(slash + 1));
}

std::string ProgramNameOf(std::string_view modulePath) {
    std::string name = ProgramFileOf(modulePath);
    const std::size_t dot = name.rfind('.');
    // Only the last dot is cut, so tool.v2.exe gives tool.v2; a name without a dot stays whole.
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

std::optional<std::string> CrashDumpPath(std::string_view crashFolder, std::string_view modulePath,
                                         const FileVersion& version, const LocalTime& time) {
    std::string path = support::Format("%s\\%s", crashFolder, ProgramNameOf(modulePath));
    if (!IsZero(version)) path += support::Format("-%d_%d_%d_%d-", version[0], version[1], version[2], version[3]);
    path += support::Format("-%04d-%02d-%02d--%02d-%02d-%02d.dmp", time.year, time.month, time.day, time.hour,
                            time.minute, time.second);
    // The limit is checked on the finished path; a longer path is refused, not cut.
    if (path.size() > kMaxDumpPath) return std::nullopt;
    return path;
}

std::string ExceptionHeader(std::uint32_t code, std::size_t parameterCount, std::uintptr_t accessKind,
                            std::uintptr_t address) {
    switch (code) {
        case kBreakpoint:
            return "\n------------ Exception BREAK-POINT ----------------\n";
        case kIllegalInstruction:
            return "\n------------ Exception ILLEGAL-INSTRUCTION ----------------\n";
        case kIntegerDivideByZero:
            return "\n------------ Exception INTEGER-DIVIDE-BY-ZERO ----------------\n";
        case kStackOverflow:
            return "\n------------ Exception STACK-OVERFLOW ----------------\n";
        case kAccessViolation:
            // The first parameter tells the access (0 read, 1 write) and the second gives the
            // address; other kinds or counts fall through to the generic header with the code.
            if (parameterCount == 2 && accessKind == 0) {
                return support::Format("\n------------ Exception ACCESS_VIOLATION read from 0x%x ----------------\n",
                                       address);
            }
            if (parameterCount == 2 && accessKind == 1) {
                return support::Format("\n------------ Exception ACCESS_VIOLATION write to 0x%x ----------------\n",
                                       address);
            }
            break;
    }
    return support::Format("\n------------ Exception 0x%x ----------------\n", code);
}

std::string FatalMessage(std::string_view modulePath, const FileVersion& version,
                         std::optional<std::uint32_t> exceptionCode, std::string_view text,
                         std::string_view supportAddress) {
    const std::string help =
        "For solving this problem:\nPress the 'OK' button for saving a Dump-File.\n\n"
        "Please note: You must send the protocol-file and the dump-file to Quorin.\n\n" +
        std::string(supportAddress);
    const std::string name = ProgramFileOf(modulePath);
    // With an exception code, the caller's text is left out and the code stands in the title line;
    // otherwise the text comes between the title and the help.
    std::string message = exceptionCode
                              ? support::Format("\n--- %s (%d.%d.%d.%d)  Exception 0x%x ---\n\n%s", name, version[0],
                                                version[1], version[2], version[3], *exceptionCode, help)
                              : support::Format("\n--- %s (%d.%d.%d.%d) ---\n%s\n\n%s", name, version[0], version[1],
                                                version[2], version[3], text, help);
    if (message.size() > kMaxMessage) message.resize(kMaxMessage);
    return message;
}

const char* SymbolTypeName(std::uint32_t type) {
    static const char* const kNames[] = {"-nosymbols-", "COFF", "CV",  "PDB",    "-exported-",
                                         "-deferred-",  "SYM",  "DIA", "Virtual"};
    // Numbers 0 to 8 index the table; any larger number gives the unknown name.
    return type < std::size(kNames) ? kNames[type] : "-unknown-";
}

}  // namespace diagnostics
