// A real run of a test product in a scratch folder, as the Windows tests of
// the jobs and of the journal make it: a fresh variable table with the
// product's name and version 9.9 (and the English texts when asked for), an
// empty job list, a protocol in the scratch folder, and the removal of what
// the product can leave in the registry, before and after every test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "jobs/job_list.h"
#include "journal/journal.h"
#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "run_state/variables.h"
#include "support/win32/registry.h"
#include "support/win32/windows_api.h"
#include "wizard/language.h"

namespace setup::testing {

inline constexpr char kTestPathVersion[] = "9.9";
inline constexpr char kMakerKey[] = "SOFTWARE\\Quorin";

class TestProductRun : public run_state::testing::ScratchFolderTest {
protected:
    enum class Texts { None, English };

    TestProductRun(std::string product, Texts texts) : product_(std::move(product)), texts_(texts) {}

    void SetUp() override {
        run_state::testing::ScratchFolderTest::SetUp();
        folder_ = root_.string();
        std::replace(folder_.begin(), folder_.end(), '/', '\\');
        run_state::CreateVariableTable();
        if (texts_ == Texts::English) wizard::LoadLanguageTexts(wizard::kEnglishLanguage, 0);
        run_state::SetVariableText(run_state::kVarProductName, product_);
        run_state::SetVariableText(run_state::kVarPathVersion, kTestPathVersion);
        SetDryRun(false);
        jobs::ClearJobs();
        RemoveProductKeys();  // left over by an aborted run
        userMakerKeyWasThere_ = support::registry::KeyExists(support::registry::Root::User, kMakerKey);
    }

    void TearDown() override {
        RemoveProductKeys();
        // Another test asks whether the maker's key exists.
        if (!userMakerKeyWasThere_) {
            EXPECT_FALSE(support::registry::KeyExists(support::registry::Root::User, kMakerKey))
                << "the test left HKEY_CURRENT_USER\\" << kMakerKey << " behind";
        }
        jobs::ClearJobs();
        run_state::ReleaseVariableTable();
        run_state::testing::ScratchFolderTest::TearDown();
    }

    static void SetDryRun(bool dry = true) { run_state::SetVariableNumber(run_state::kVarDoModify, dry ? 0 : 1); }

    // A path below the scratch folder, with Windows separators.
    std::string Path(std::string_view relative) const { return folder_ + "\\" + std::string(relative); }

    // Starts the protocol in the scratch folder.
    void StartProtocol() {
        environment_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        run_state::ProtocolStart(*environment_, Path("protocol.txt"));
    }

    // What was written to the protocol so far: closed first, line ends as
    // "\n", without the byte-order mark.
    std::string Protocol() const {
        std::string text = environment_->protocolText(Path("protocol.txt"));
        const std::string_view mark = "\xEF\xBB\xBF";
        if (text.starts_with(mark)) text.erase(0, mark.size());
        return text;
    }

    // The product's keys below the maker's key (the journal among them) for
    // the machine and the user, its uninstall entry, and the maker's key of
    // either when nothing else of the maker is left in it.
    void RemoveProductKeys() const {
        using support::registry::Root;
        const std::string productKey = std::string(kMakerKey) + "\\" + product_;
        for (Root root : {Root::Machine, Root::User}) {
            if (support::registry::KeyExists(root, productKey)) support::registry::DeleteKeyTree(root, productKey);
        }
        const std::string entryKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorin-" + product_ +
                                     "-" + kTestPathVersion;
        if (support::registry::KeyExists(Root::Machine, entryKey)) {
            support::registry::DeleteKeyTree(Root::Machine, entryKey);
        }
        // Fails, as it should, while the key holds anything else.
        ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quorin");
        ::RegDeleteKeyW(HKEY_CURRENT_USER, L"SOFTWARE\\Quorin");
        journal::ResetJournalCache();
    }

    std::string folder_;
    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> environment_;

private:
    std::string product_;
    Texts texts_;
    bool userMakerKeyWasThere_ = false;
};

}  // namespace setup::testing
