// What the host detectors read of the registry. The Windows half reads the
// real registry (the 32-bit view, as the program sees it); tests hand in an
// in-memory registry. Roots are numbered as in the scan tables:
// 0 HKEY_CLASSES_ROOT, 1 HKEY_CURRENT_USER, 2 HKEY_LOCAL_MACHINE.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hosts {

// The kinds of registry entries; one bit each, so that a scan can ask for
// several at once. Also the type of each match.
inline constexpr std::uint32_t kRegistrySubKey = 1;
inline constexpr std::uint32_t kRegistryString = 2;         // REG_SZ
inline constexpr std::uint32_t kRegistryNumber = 4;         // REG_DWORD
inline constexpr std::uint32_t kRegistryBinary = 8;         // REG_BINARY
inline constexpr std::uint32_t kRegistryExpandString = 16;  // REG_EXPAND_SZ

// "subkey", "string" ...; "other" for 0 and every other kind.
const char* RegistryEntryKindName(std::uint32_t kind);

struct RegistryValueInfo {
    std::string name;
    std::uint32_t kind = 0;  // one of the bits above, 0 for other value types
};

class RegistryReader {
public:
    virtual ~RegistryReader() = default;
    // Names in registry order; false when the key cannot be opened or read.
    virtual bool SubKeyNames(std::uint32_t root, const std::string& key, std::vector<std::string>& names) = 0;
    virtual bool Values(std::uint32_t root, const std::string& key, std::vector<RegistryValueInfo>& values) = 0;
    // A REG_SZ or REG_EXPAND_SZ value (unexpanded); an empty name is the
    // key's default value. Other types fail.
    virtual bool ReadString(std::uint32_t root, const std::string& key, const std::string& name, std::string& text) = 0;
    // The last failure as "<what failed> win32-error=<number>".
    virtual std::string ErrorText() = 0;
};

}  // namespace hosts
