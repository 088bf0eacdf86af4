// The product that the Windows tests of shortcuts, started programs and
// registered components install ("NmTestShell" 9.9): the English texts, a
// protocol from the start, files in the scratch folder and a scripted
// requester.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "run_state/scripted_requester.h"
#include "setup/win32/test_product_run.h"
#include "support/win32/files.h"
#include "support/win32/handles.h"
#include "support/win32/windows_api.h"

#include <tlhelp32.h>  // after the gateway, which brings the types it needs

namespace jobs::testing {

inline constexpr char kTestMainName[] = "NmTestShell";
using setup::testing::kTestPathVersion;
inline constexpr char kTestProductKey[] = "SOFTWARE\\Quorin\\NmTestShell";

// Polls until the condition holds or the time is up; for what a started
// program does on its own time.
inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Whether a process that this test program started, or one started by
// those, is still running. Wine differs: it starts its desktop process
// ("explorer.exe") as a child of the first program that needs a desktop,
// and that one lives as long as the prefix is in use; it is not counted.
inline bool StartedProcessRuns() {
    support::win32::FileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return false;
    std::set<DWORD> family{::GetCurrentProcessId()};
    // A child can be listed before its parent: go over the list until it stops growing.
    for (std::size_t known = 0; known != family.size();) {
        known = family.size();
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = ::Process32FirstW(snapshot.Get(), &entry); more;
             more = ::Process32NextW(snapshot.Get(), &entry)) {
            if (family.count(entry.th32ParentProcessID) != 0 && ::lstrcmpiW(entry.szExeFile, L"explorer.exe") != 0) {
                family.insert(entry.th32ProcessID);
            }
        }
    }
    return family.size() > 1;
}

// Waits until everything this test program started has ended: a check that
// something did not happen means nothing before that.
inline bool WaitForStartedProcesses() {
    return WaitFor([] { return !StartedProcessRuns(); });
}

class ShellTestProduct : public setup::testing::TestProductRun {
protected:
    ShellTestProduct() : TestProductRun(kTestMainName, Texts::English) {}

    void SetUp() override {
        TestProductRun::SetUp();
        StartProtocol();
    }

    // Nothing a test started outlives it, to write into the next test's folder.
    void TearDown() override {
        EXPECT_TRUE(WaitForStartedProcesses()) << "a started program still runs";
        TestProductRun::TearDown();
    }

    void MakeFile(std::string_view relative, std::string_view bytes = "MZ") const {
        const std::string path = Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(support::files::WriteWholeFile(path, bytes)) << path;
    }

    // What the protocol gained while `action` ran.
    std::string ProtocolOf(const std::function<void()>& action) const {
        const std::size_t before = Protocol().size();
        action();
        return Protocol().substr(before);
    }

    run_state::testing::ScriptedRequester requester_;
};

}  // namespace jobs::testing
