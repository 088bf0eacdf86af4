// The scanner's speed on a synthetic registry of 20,000 keys (200 product
// keys with 100 version keys each, one string value in each version key).
// A measurement, not a timed test: run it by hand with
//   win32_tests.exe --gtest_also_run_disabled_tests --gtest_filter=*HostScanBench*
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hosts/host_scan.h"
#include "hosts/registry_scan.h"
#include "hosts/win32/windows_host_environment.h"
#include "hosts/win32/windows_registry_reader.h"
#include "support/encoding.h"
#include "support/format.h"
#include "support/win32/windows_api.h"

namespace hosts::win32 {
namespace {

constexpr char kBenchKey[] = "Software\\QuorinHostScanBench";

TEST(HostScanBench, DISABLED_TwentyThousandKeys) {
    const std::wstring value = L"C:\\Program Files\\Editor";
    for (int product = 0; product < 200; ++product) {
        for (int version = 0; version < 100; ++version) {
            const std::string key = support::Format("%s\\Editor %03d\\%d.0", kBenchKey, product, version);
            HKEY created = nullptr;
            ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, support::Utf8ToWide(key).c_str(), 0, nullptr, 0,
                                      KEY_ALL_ACCESS, nullptr, &created, nullptr),
                      ERROR_SUCCESS);
            RegSetValueExW(created, L"InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(created);
        }
    }
    WindowsRegistryReader reader;
    const auto start = std::chrono::steady_clock::now();
    const RegistryMatchSet matches =
        findRegistryMatches(reader, {1, kBenchKey, kRegistryString, "*Editor*\\*\\InstallPath"});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(matches.size(), 20000u);
    std::printf("scan of 20,200 keys: %.3f s, %.0f keys/s\n", seconds, 20200 / seconds);
    HKEY software = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_ALL_ACCESS, &software);
    RegDeleteTreeW(software, L"QuorinHostScanBench");
    RegCloseKey(software);
}

// A full ALLPLUGS scan of the machine the test runs on (the end-to-end
// host fixtures imported into it give the fixture machine); the package
// folder is taken from NM_BENCH_PACKAGE.
TEST(HostScanBench, DISABLED_AllPlugsScanOfThisMachine) {
    const char* package = std::getenv("NM_BENCH_PACKAGE");
    ASSERT_NE(package, nullptr);
    HostSwitches all{true, true, true, true, true, true, true, true, true, true, true};
    HostTable table;
    const auto start = std::chrono::steady_clock::now();
    RunHostScan(RunHostEnvironment(), table, all, package);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("ALLPLUGS scan: %.3f s, %d entries\n", seconds, static_cast<int>(table.count()));
}

}  // namespace
}  // namespace hosts::win32
