// The texts and decisions of the crash report, apart from the Windows calls
// that gather its facts: what the dump mode asks for, how many reports a
// process may show, the dump file's name, and the lines of the report.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace diagnostics {

// The "DumpMode" value: its low byte says whether a dump is written, its
// second byte what happens after the user confirmed the report.
constexpr std::uint32_t kDefaultDumpMode = 0x301;

enum class DumpWrite { Never, Ask, Always };
enum class AfterReport { Nothing, OpenProtocolFinder, OpenDumpFolder };

DumpWrite DumpWriteOf(std::uint32_t dumpMode);
AfterReport AfterReportOf(std::uint32_t dumpMode);

// A process shows at most nine reports; the first writes its dump at once.
class FatalReportCounter {
public:
    enum class Report { None, First, Later };
    Report Next();

private:
    std::int32_t remaining_ = 10;
};

// The four 16-bit parts of a file version, most significant first.
using FileVersion = std::array<std::uint16_t, 4>;

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The module path's file name, "Unkown" when the path has no backslash;
// the dump file takes it without its extension.
std::string ProgramFileOf(std::string_view modulePath);
std::string ProgramNameOf(std::string_view modulePath);

// <crash folder>\<program>[-a_b_c_d-]-YYYY-MM-DD--HH-MM-SS.dmp, or nothing
// when the whole path would exceed 259 characters.
std::optional<std::string> CrashDumpPath(std::string_view crashFolder, std::string_view modulePath,
                                         const FileVersion& version, const LocalTime& time);

// The header of the report for an exception code and its parameters.
std::string ExceptionHeader(std::uint32_t code, std::size_t parameterCount, std::uintptr_t accessKind,
                            std::uintptr_t address);

// The message box's text, at most 1999 characters: with an exception its
// code, otherwise the caller's text.
std::string FatalMessage(std::string_view modulePath, const FileVersion& version,
                         std::optional<std::uint32_t> exceptionCode, std::string_view text,
                         std::string_view supportAddress);

// The name of a debug-help symbol type number.
const char* SymbolTypeName(std::uint32_t type);

}  // namespace diagnostics
