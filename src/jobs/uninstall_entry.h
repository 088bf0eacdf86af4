// The product's entry in Windows' list of installed programs: its key and
// its values, computed from the variables and a few facts of the machine.
// Writing them is the Windows layer's part (jobs/win32/registry_jobs.h).
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace jobs {

// A version text read as "%d.%d.%d.%d"; numbers that are missing are 0.
using VersionNumbers = std::array<std::int32_t, 4>;
VersionNumbers ParseVersionNumbers(std::string_view text);
// One byte per number, the first in the highest: 5.2 -> 0x05020000.
std::uint32_t PackVersion(const VersionNumbers& numbers);

// A GUID as Windows keeps it in memory: a 32-bit and two 16-bit fields in
// little-endian byte order, then eight single bytes.
using GuidBytes = std::array<std::uint8_t, 16>;
// Upper case, without braces: "12345678-9ABC-DEF0-0123-456789ABCDEF".
std::string FormatGuid(const GuidBytes& guid);

struct UninstallValue {
    std::string name;
    std::variant<std::string, std::uint32_t> data;  // a string or a 32-bit number value

    bool operator==(const UninstallValue&) const = default;
};

// What the machine contributes to one writing of the entry.
struct UninstallEntryFacts {
    GuidBytes productCode{};           // new for every writing
    std::int64_t timeSeconds = 0;      // the current time
    std::tm localDate{};               // today, local time
    std::uint64_t installedBytes = 0;  // the files below the installation directory
};

// The size that the list of installed programs shows: KiB, rounded up.
std::uint32_t EstimatedSizeKiB(std::uint64_t bytes);

// "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\<variable 11>".
std::string UninstallEntryKey();
// The values in the order in which they are written.
std::vector<UninstallValue> UninstallEntryValues(const UninstallEntryFacts& facts);

}  // namespace jobs
