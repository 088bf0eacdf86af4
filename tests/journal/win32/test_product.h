// The product that the Windows tests of the journal and of the registry
// jobs install ("NmTestJournal" 9.9), with an empty job list; the protocol
// starts when a test asks for it.
#pragma once

#include "setup/win32/test_product_run.h"

namespace journal::testing {

inline constexpr char kTestMainName[] = "NmTestJournal";
using setup::testing::kTestPathVersion;
inline constexpr char kTestProductKey[] = "SOFTWARE\\Quorin\\NmTestJournal\\9.9";
inline constexpr char kTestJournalKey[] = "SOFTWARE\\Quorin\\NmTestJournal\\9.9\\uninstall-path";
inline constexpr char kTestEntryKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorin-NmTestJournal-9.9";

class TestProductTest : public setup::testing::TestProductRun {
protected:
    TestProductTest() : TestProductRun(kTestMainName, Texts::None) {}

    void SetUp() override {
        TestProductRun::SetUp();
        run_state::SetVariableText(run_state::kVarRegProductName, "Quorin-%k1-%k4");
    }
};

}  // namespace journal::testing
