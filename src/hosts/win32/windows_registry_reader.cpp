/*
 * Adapts the support registry functions to RegistryReader. It maps scan root numbers to roots,
 * turns value types into kind bits, and cuts string data at the first terminator. Each method
 * clears its output first, so a failed call leaves it empty.
 */
#include "hosts/win32/windows_registry_reader.h"

#include <optional>

#include "support/win32/registry.h"

namespace hosts::win32 {
namespace {

namespace registry = support::registry;

// Other maps to 0, which no scan mask contains, so such values never match.
std::uint32_t KindOf(registry::ValueType type) {
    switch (type) {
        case registry::ValueType::String:
            return kRegistryString;
        case registry::ValueType::ExpandString:
            return kRegistryExpandString;
        case registry::ValueType::Number:
            return kRegistryNumber;
        case registry::ValueType::Binary:
            return kRegistryBinary;
        case registry::ValueType::Other:
            break;
    }
    return 0;
}

// The scan tables know three roots; any other number reads nothing.
std::optional<registry::Root> ScanRoot(std::uint32_t root) {
    // Numbers above 2 are turned away before they reach RootFromNumber.
    if (root > 2) return std::nullopt;
    return registry::RootFromNumber(root);
}

}  // namespace

bool WindowsRegistryReader::SubKeyNames(std::uint32_t root, const std::string& key, std::vector<std::string>& names) {
    names.clear();
    const std::optional<registry::Root> r = ScanRoot(root);
    return r && registry::EnumerateSubKeys(*r, key, names);
}

bool WindowsRegistryReader::Values(std::uint32_t root, const std::string& key, std::vector<RegistryValueInfo>& values) {
    values.clear();
    const std::optional<registry::Root> r = ScanRoot(root);
    std::vector<registry::ValueEntry> entries;
    if (!r || !registry::EnumerateValues(*r, key, entries)) return false;
    // Names are moved out of the entries, which are dropped afterwards.
    for (registry::ValueEntry& entry : entries) values.push_back({std::move(entry.name), KindOf(entry.type)});
    return true;
}

bool WindowsRegistryReader::ReadString(std::uint32_t root, const std::string& key, const std::string& name,
                                       std::string& text) {
    text.clear();
    const std::optional<registry::Root> r = ScanRoot(root);
    if (!r || !registry::ReadString(*r, key, name, text)) return false;
    // A string ends at its first terminator, as every reader of the value sees it.
    text.erase(std::min(text.find('\0'), text.size()));
    return true;
}

// Hands on the support library's last error text, so it reflects whatever registry call failed
// last.
std::string WindowsRegistryReader::ErrorText() { return registry::LastError().text; }

}  // namespace hosts::win32
