// The registry pattern scanner: finds every key or value whose path fits a
// pattern with wildcards ("*Premiere*\*\Plug-InsDir" below "SOFTWARE\Adobe"),
// one path component at a time, and hands the hits to a callback in sorted
// order. Host editors announce their installations only through such keys,
// whose names change with every product generation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hosts/registry_reader.h"

namespace hosts {

// One line of a detector's scan table.
struct RegistryScanSpec {
    std::uint32_t root = 2;
    const char* baseKey = "";                  // opened as it is, no wildcards
    std::uint32_t typeMask = kRegistryString;  // what the last component may match
    const char* pattern = "";                  // components separated by "\" or "/"
};

struct RegistryMatch {
    std::uint32_t root = 0;
    std::string parent;  // full key path from the root
    std::string name;    // subkey or value name
    std::uint32_t kind = 0;

    std::string FullPath() const { return parent + "\\" + name; }
    bool operator==(const RegistryMatch&) const = default;
};

// Sorted by parent path, then name (ASCII letters without regard to case),
// so that "10.0" comes before "9.0" whatever the registry's own order.
using RegistryMatchSet = std::vector<RegistryMatch>;

// Limits of the walk: a key path, one component (or the pair being
// handled), a name handed to a callback, a full path in the protocol.
inline constexpr std::size_t kScanKeyPathLimit = 2047;
inline constexpr std::size_t kScanComponentLimit = 511;
inline constexpr std::size_t kScanNameLimit = 255;
inline constexpr std::size_t kScanFullPathLimit = 2047;

// "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"; "???" else.
const char* RegistryRootName(std::uint32_t root);

// The walk. Empty when nothing fits; a key that cannot be read ends only
// its own branch.
RegistryMatchSet findRegistryMatches(RegistryReader& registry, const RegistryScanSpec& query);

// Verdicts of a scan callback.
inline constexpr int kScanStop = 1;  // stop this scan
inline constexpr int kScanContinue = 2;
inline constexpr int kScanStopAll = 3;  // stop this scan and the caller's

struct RegistryEntryInfo {
    std::string name;  // at most kScanNameLimit characters
    std::uint32_t kind = 0;
};

using RegistryScanCallback = std::function<int(const RegistryMatchSet& set, const RegistryMatch& match,
                                               const RegistryEntryInfo& entry, int scanId)>;

// Writes the scan's block to the protocol and calls the callback once per
// match. Returns the verdict that stopped the scan, or kScanContinue.
int scanRegistry(RegistryReader& registry, const RegistryScanSpec& query, const RegistryScanCallback& callback,
                 int scanId);

// The data of a string-value match; false for any other kind or on failure.
bool readMatchString(RegistryReader& registry, const RegistryMatch& match, std::string& text);

// A string value named relative to the match's full path ("../SetupVersion";
// a trailing "/" or a last component "@" means a key's default value). A
// value longer than `maxChars` does not fit and fails.
bool readValueRelative(RegistryReader& registry, const RegistryMatch& match, const std::string& relative,
                       std::size_t maxChars, std::string& text);

}  // namespace hosts
