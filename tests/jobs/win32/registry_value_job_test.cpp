/*
 * Tests that a registry value job expands its placeholder texts when it runs, only logs a DRY line
 * while the modify variable is 0, and writes the string under the current user's hive when it is
 * 1. It also checks that a write that fails is noted without stopping the run. The fixture clears
 * the scratch tree before and after each test, sets the application path that %k19 expands to and
 * starts the protocol, so each case starts with no key.
 */
#include "jobs/registry_value_job.h"

#include <gtest/gtest.h>

#include <string>

#include "jobs/job.h"
#include "journal/win32/test_product.h"
#include "run_state/variables.h"
#include "support/win32/registry.h"

namespace jobs {
namespace {

using support::registry::Root;

constexpr char kTestKey[] = "Software\\QuorinTest\\NmTestJournal";

class RegistryValueJobTest : public journal::testing::TestProductTest {
protected:
    void SetUp() override {
        TestProductTest::SetUp();
        // Clearing before as well as after means a key left by an aborted earlier run cannot
        // satisfy or spoil the checks of this one.
        support::registry::DeleteKeyTree(Root::User, "Software\\QuorinTest");
        // The expected data in the cases comes from this value, since %k19 expands to it.
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, "C:\\Program Files\\Quorin\\Nivelmark");
        StartProtocol();
    }
    void TearDown() override {
        support::registry::DeleteKeyTree(Root::User, "Software\\QuorinTest");
        TestProductTest::TearDown();
    }
};

// One row of input and expectation: key, valueName and data are raw texts with placeholders, the
// expected fields are what the registry should hold after expansion, and dryLine is the protocol
// line a dry run must write.
struct ValueCase {
    const char* name;
    const char* key;
    const char* valueName;
    const char* data;
    std::string expectedKey;
    std::string expectedName;
    std::string expectedData;
    std::string dryLine;
};

TEST_F(RegistryValueJobTest, ExpandsItsTextsWhenItRunsAndWritesAStringOnlyInARealRun) {
    const std::string key = std::string(kTestKey) + "\\NVPJFile";
    // Traced through the expectations: %k1 becomes NmTestJournal, so the key is kTestKey plus
    // NVPJFile, and %k4 becomes 9.9. A doubled %% comes out as a single %. The dry line joins key
    // and name with a backslash, so an empty name leaves the key ending in one.
    const ValueCase cases[] = {
        {"named value", "Software\\QuorinTest\\%k1\\NVPJFile", "Icon %k4", "%k19\\vx-guiexp.dll,176", key, "Icon 9.9",
         "C:\\Program Files\\Quorin\\Nivelmark\\vx-guiexp.dll,176",
         "DRY: Set Registry: \"" + key +
             "\\Icon 9.9\"  <=  \"C:\\Program Files\\Quorin\\Nivelmark\\vx-guiexp.dll,176\"\n"},
        {"default value and a percent sign", "Software\\QuorinTest\\%k1\\NVPJFile", "",
         "\"%k19\\nivelmark.exe\" FILE \"%%1\"", key, "",
         "\"C:\\Program Files\\Quorin\\Nivelmark\\nivelmark.exe\" FILE \"%1\"",
         "DRY: Set Registry: \"" + key +
             "\\\"  <=  \"\"C:\\Program Files\\Quorin\\Nivelmark\\nivelmark.exe\" FILE \"%1\"\"\n"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        T_RegistryValueJob job("@Nvpj %k1", Root::User, c.key, c.valueName, c.data);
        EXPECT_EQ(job.Describe(), "@Nvpj NmTestJournal");
        EXPECT_EQ(job.Weight(), 0);
        T_SilentProgress progress;

        // The dry run comes first, so the missing key afterwards proves it wrote nothing. The same
        // job object is then run for real.
        run_state::SetVariableNumber(run_state::kVarDoModify, 0);
        EXPECT_TRUE(job.Execute(progress));
        EXPECT_NE(Protocol().find(c.dryLine), std::string::npos) << Protocol();
        EXPECT_FALSE(support::registry::KeyExists(Root::User, c.expectedKey)) << "a dry run changes nothing";

        run_state::SetVariableNumber(run_state::kVarDoModify, 1);
        EXPECT_TRUE(job.Execute(progress));
        std::string data;
        EXPECT_TRUE(support::registry::ReadString(Root::User, c.expectedKey, c.expectedName, data));
        EXPECT_EQ(data, c.expectedData);
        // Removed per case so that the next case's dry run again starts with no key.
        support::registry::DeleteKeyTree(Root::User, "Software\\QuorinTest");
    }
}

TEST_F(RegistryValueJobTest, AValueThatCannotBeWrittenDoesNotStopTheRun) {
    // Windows refuses key names longer than 255 characters.
    T_RegistryValueJob job("@Broken", Root::User, std::string(kTestKey) + "\\" + std::string(300, 'k'), "v", "d");
    T_SilentProgress progress;
    // The job still reports success. The failure shows only in the registry support's last error,
    // which records that creating the key failed, and the protocol gains no "error" line.
    EXPECT_TRUE(job.Execute(progress));
    EXPECT_EQ(support::registry::LastError().failure, support::registry::Failure::CreateKey);
    EXPECT_EQ(Protocol().find("error"), std::string::npos) << Protocol();
}

}  // namespace
}  // namespace jobs
