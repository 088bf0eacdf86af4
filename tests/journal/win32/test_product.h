// The product that the Windows tests of the journal and of the registry
// jobs install: its names in a fresh variable table, a protocol in a
// scratch folder, and the removal of every key it can leave behind.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "jobs/job_list.h"
#include "journal/journal.h"
#include "setup/protocol.h"
#include "setup/scratch_protocol_environment.h"
#include "setup/variables.h"
#include "support/win32/registry.h"
#include "support/win32/windows_api.h"

namespace journal::testing {

inline constexpr char kTestMainName[] = "NmTestJournal";
inline constexpr char kTestPathVersion[] = "9.9";
inline constexpr char kTestProductKey[] = "SOFTWARE\\Quorin\\NmTestJournal\\9.9";
inline constexpr char kTestJournalKey[] = "SOFTWARE\\Quorin\\NmTestJournal\\9.9\\uninstall-path";
inline constexpr char kTestEntryKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorin-NmTestJournal-9.9";

inline void RemoveTestProductKeys() {
    using support::registry::Root;
    support::registry::DeleteKeyTree(Root::Machine, "SOFTWARE\\Quorin\\NmTestJournal");
    support::registry::DeleteKeyTree(Root::Machine, kTestEntryKey);
    // Goes only when nothing else of the maker is left.
    ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quorin");
    ResetJournalCache();
}

// A real run of the test product with an empty job list.
class TestProductTest : public setup::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        setup::CreateVariableTable();
        setup::SetVariableText(setup::kVarProductName, kTestMainName);
        setup::SetVariableText(setup::kVarPathVersion, kTestPathVersion);
        setup::SetVariableText(setup::kVarRegProductName, "Quorin-%k1-%k4");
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

    void StartProtocol() {
        environment_ = std::make_unique<setup::testing::ScratchProtocolEnvironment>(root_);
        setup::ProtocolStart(*environment_, environment_->current() + "/protocol.txt");
    }
    // What was written since StartProtocol, without the carriage returns
    // of the text mode.
    std::string ProtocolText() const { return environment_->protocolText(environment_->current() + "/protocol.txt"); }

    std::unique_ptr<setup::testing::ScratchProtocolEnvironment> environment_;
};

}  // namespace journal::testing
