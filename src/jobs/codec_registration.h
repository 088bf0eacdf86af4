// The video codec's driver entry: a value under Drivers32 that names the
// driver file, and its description under drivers.desc.
#pragma once

#include <string>
#include <string_view>

namespace jobs {

inline constexpr const char* kDrivers32Key = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32";
inline constexpr const char* kDriversDescKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\drivers.desc";
inline constexpr const char* kCodecValueName = "vidc.qRIN";
inline constexpr const char* kCodecDescription = "Quorin Codec";
inline constexpr const char* kCodecFileName = "quorin-codec.dll";

struct CodecRegistration {
    // What Drivers32 holds: a driver in the system directory is found by
    // its bare file name, any other by its full path.
    std::string data;
    bool inSystemDirectory = false;

    bool operator==(const CodecRegistration&) const = default;
};

// Driver paths are compared with the system directory without regard to
// the case of ASCII letters.
CodecRegistration PlanCodecRegistration(std::string_view driverPath, std::string_view systemDirectory);

// "<key>\<value name>", as the journal records a machine value.
std::string RegistryValuePath(std::string_view key, std::string_view valueName);

}  // namespace jobs
