/*
 * Tests how a codec driver's path becomes the data it is registered with: a driver in the system
 * directory or any subfolder of it is recorded by file name alone and flagged as in the system
 * directory, any other by its full path. A second test checks the registry value paths built from
 * a key and a value name.
 */
#include "jobs/codec_registration.h"

#include <gtest/gtest.h>

namespace jobs {

// Defined in namespace jobs so googletest finds it by argument-dependent lookup and prints a
// failing case's data and flag instead of raw bytes.
void PrintTo(const CodecRegistration& codec, std::ostream* out) {
    *out << '{' << testing::PrintToString(codec.data) << ", inSystemDirectory=" << codec.inSystemDirectory << '}';
}

namespace {

TEST(CodecRegistration, SystemDriversByNameOthersByPath) {
    struct Case {
        const char* driver;
        const char* systemDirectory;
        CodecRegistration expected;
    };
    // Matching ignores case and a trailing backslash; "system32x" is no subfolder of "system32",
    // the directory itself is not a driver in it, and an empty system directory matches nothing.
    const Case cases[] = {
        {"C:\\windows\\system32\\quorin-codec.dll", "C:\\windows\\system32", {"quorin-codec.dll", true}},
        {"c:\\WINDOWS\\System32\\quorin-codec.dll", "C:\\windows\\system32", {"quorin-codec.dll", true}},
        {"C:\\windows\\system32\\quorin-codec.dll", "C:\\windows\\system32\\", {"quorin-codec.dll", true}},
        {"C:\\windows\\system32\\codecs\\quorin-codec.dll", "C:\\windows\\system32", {"quorin-codec.dll", true}},
        {"C:\\windows\\system32x\\quorin-codec.dll", "C:\\windows\\system32",
         {"C:\\windows\\system32x\\quorin-codec.dll", false}},
        {"D:\\Quorin\\quorin-codec.dll", "C:\\windows\\system32", {"D:\\Quorin\\quorin-codec.dll", false}},
        {"C:\\windows\\system32", "C:\\windows\\system32", {"C:\\windows\\system32", false}},
        {"C:\\windows\\system32\\quorin-codec.dll", "", {"C:\\windows\\system32\\quorin-codec.dll", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " in " + c.systemDirectory);
        EXPECT_EQ(PlanCodecRegistration(c.driver, c.systemDirectory), c.expected);
    }
}

TEST(CodecRegistration, ValuePathsAsTheJournalRecordsThem) {
    // Key and value name are joined by a single backslash.
    EXPECT_EQ(RegistryValuePath(kDrivers32Key, kCodecValueName),
              "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32\\vidc.qRIN");
    EXPECT_EQ(RegistryValuePath(kDriversDescKey, "quorin-codec.dll"),
              "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\drivers.desc\\quorin-codec.dll");
}

}  // namespace
}  // namespace jobs
