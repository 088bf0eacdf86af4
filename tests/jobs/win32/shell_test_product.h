// The product that the Windows tests of shortcuts, started programs and
// registered components install ("NmTestShell" 9.9): the English texts, a
// protocol from the start, files in the scratch folder and a scripted
// requester.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "run_state/scripted_requester.h"
#include "setup/win32/test_product_run.h"
#include "support/win32/files.h"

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

class ShellTestProduct : public setup::testing::TestProductRun {
protected:
    ShellTestProduct() : TestProductRun(kTestMainName, Texts::English) {}

    void SetUp() override {
        TestProductRun::SetUp();
        StartProtocol();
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
