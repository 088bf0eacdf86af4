// The product that the Windows tests of shortcuts, started programs and
// registered components install: a fresh variable table with the English
// texts, a protocol and a scratch folder, a scripted requester, and the
// removal of the product's registry keys (the journal among them).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "jobs/job_list.h"
#include "setup/protocol.h"
#include "setup/scratch_protocol_environment.h"
#include "setup/variables.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"
#include "support/win32/windows_api.h"
#include "wizard/language.h"
#include "wizard/scripted_requester.h"

namespace jobs::testing {

inline constexpr char kTestMainName[] = "NmTestShell";
inline constexpr char kTestPathVersion[] = "9.9";
inline constexpr char kTestProductKey[] = "SOFTWARE\\Quorin\\NmTestShell";

inline void RemoveTestProductKeys() {
    support::registry::DeleteKeyTree(support::registry::Root::Machine, kTestProductKey);
    // Goes only when nothing else of the maker is left.
    ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quorin");
}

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

class ShellTestProduct : public setup::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        folder_ = root_.string();
        std::replace(folder_.begin(), folder_.end(), '/', '\\');
        environment_ = std::make_unique<setup::testing::ScratchProtocolEnvironment>(root_);
        setup::ProtocolStart(*environment_, Path("protocol.txt"));
        setup::CreateVariableTable();
        wizard::LoadLanguageTexts(wizard::kEnglishLanguage, 0);
        setup::SetVariableText(setup::kVarProductName, kTestMainName);
        setup::SetVariableText(setup::kVarPathVersion, kTestPathVersion);
        setup::SetVariableNumber(setup::kVarDoModify, 1);
        jobs::ClearJobs();
        RemoveTestProductKeys();  // left over by an aborted run
    }

    void TearDown() override {
        RemoveTestProductKeys();
        jobs::ClearJobs();
        setup::ReleaseVariableTable();
        ScratchFolderTest::TearDown();
    }

    void SetDryRun() { setup::SetVariableNumber(setup::kVarDoModify, 0); }

    std::string Path(std::string_view relative) const { return folder_ + "\\" + std::string(relative); }

    void MakeFile(std::string_view relative, std::string_view bytes = "MZ") const {
        const std::string path = Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(support::files::WriteWholeFile(path, bytes)) << path;
    }

    // The protocol so far, without the carriage returns of the text mode.
    std::string Protocol() const {
        setup::ProtocolClose();
        std::string text = setup::testing::ScratchProtocolEnvironment::Read(Path("protocol.txt"));
        std::erase(text, '\r');
        return text;
    }

    // What the protocol gained while `action` ran.
    std::string ProtocolOf(const std::function<void()>& action) const {
        const std::size_t before = Protocol().size();
        action();
        return Protocol().substr(before);
    }

    wizard::testing::ScriptedRequester requester_;
    std::string folder_;
    std::unique_ptr<setup::testing::ScratchProtocolEnvironment> environment_;
};

}  // namespace jobs::testing
