/*
 * Tests the registry jobs that write and remove the product key and the uninstall entry, and the
 * way they are queued as named jobs. A fixture product with uninstall-entry variables is set up
 * first; WriteEntry runs the entry job, checks the three values that differ on each writing, and
 * swaps them for their names so the rest can be compared whole against ExpectedEntry. Other tests
 * drive failure by overlong key names, removal twice over, removal with empty name variables, and
 * a dry run through the job list.
 */
#include "jobs/win32/registry_jobs.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "jobs/call_job.h"
#include "jobs/job_list.h"
#include "jobs/uninstall_entry_cases.h"
#include "journal/journal.h"
#include "journal/win32/test_product.h"
#include "run_state/variables.h"
#include "support/win32/files.h"
#include "support/win32/registry.h"

namespace jobs {
namespace {

using journal::testing::kTestEntryKey;
using journal::testing::kTestProductKey;
using support::registry::Root;
using Value = std::variant<std::string, std::uint32_t>;
using Values = std::map<std::string, Value>;

// Every value of a machine key as the registry holds it.
Values ReadValues(const std::string& key) {
    Values values;
    std::vector<support::registry::ValueEntry> entries;
    // The enumeration only yields names and types; each value is read again with the matching
    // reader.
    support::registry::EnumerateValues(Root::Machine, key, entries);
    for (const auto& entry : entries) {
        // Numbers are kept as 32-bit values; every other type is read as text, so a binary value
        // would go through ReadString.
        if (entry.type == support::registry::ValueType::Number) {
            std::uint32_t number = 0;
            EXPECT_TRUE(support::registry::ReadNumber(Root::Machine, key, entry.name, number)) << entry.name;
            values[entry.name] = number;
        } else {
            std::string text;
            EXPECT_TRUE(support::registry::ReadString(Root::Machine, key, entry.name, text)) << entry.name;
            values[entry.name] = text;
        }
    }
    return values;
}

std::string Today() {
    char date[16] = {};
    const std::time_t now = std::time(nullptr);
    // "%Y%m%d" yields eight digits, which with the terminator fits the 16-byte buffer.
    std::strftime(date, sizeof date, "%Y%m%d", std::localtime(&now));
    return date;
}

class RegistryJobsTest : public journal::testing::TestProductTest {
protected:
    void SetUp() override {
        TestProductTest::SetUp();
        testing::SetUninstallEntryVariables();
    }

    // Writes the entry and checks the values that differ on each writing;
    // returns every value with those replaced by their names.
    Values WriteEntry() {
        // The date and time are taken before and after the job, so a run that crosses midnight or
        // a second boundary still passes.
        const std::string dayBefore = Today();
        const std::int64_t before = std::time(nullptr);
        EXPECT_TRUE(Registry_AddAppInstall());
        const std::int64_t after = std::time(nullptr);
        Values values = ReadValues(kTestEntryKey);
        const std::string code = std::get<std::string>(values["ProductCode"]);
        // The product code must be an uppercase GUID in 8-4-4-4-12 form without braces.
        EXPECT_TRUE(std::regex_match(code, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")))
            << code;
        lastProductCode_ = code;
        // ProductID holds the time of writing in seconds, so it must fall between the two
        // readings.
        const std::int64_t id = std::stoll(std::get<std::string>(values["ProductID"]));
        EXPECT_GE(id, before);
        EXPECT_LE(id, after);
        const std::string date = std::get<std::string>(values["InstallDate"]);
        EXPECT_TRUE(date == dayBefore || date == Today()) << date;
        // Replacing the changing values by their own names lets tests compare the whole map with
        // ExpectedEntry.
        for (const char* name : {"ProductCode", "ProductID", "InstallDate"}) values[name] = std::string(name);
        return values;
    }

    std::string lastProductCode_;
};

// The entry's values, with the ones that differ on each writing by their names.
Values ExpectedEntry() {
    Values values;
    for (const UninstallValue& value : testing::ExpectedUninstallEntryValues(journal::testing::kTestMainName,
                                                                            journal::testing::kTestPathVersion)) {
        values[value.name] = value.data;
    }
    for (const char* name : {"ProductCode", "ProductID", "InstallDate"}) values[name] = std::string(name);
    values["EstimatedSize"] = std::uint32_t{0};  // the installation directory does not exist
    // Both flags are written as the number 1 for every entry.
    values["NoModify"] = std::uint32_t{1};
    values["NoRepair"] = std::uint32_t{1};
    return values;
}

TEST_F(RegistryJobsTest, UninstallEntryHoldsEveryValueOfTheTable) {
    for (const testing::UpdatePageCase& c : testing::kUpdatePageCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no keys, so IsUninstallEntryPresent proves the entry was written
        // by this case.
        RemoveProductKeys();
        if (c.updateUrl) run_state::SetVariableText(run_state::kVarUpdateUrl, c.updateUrl);  // unset comes first
        Values expected = ExpectedEntry();
        // Cases with no written text expect no URLUpdateInfo value at all.
        if (c.written) expected["URLUpdateInfo"] = std::string(c.written);
        EXPECT_FALSE(IsUninstallEntryPresent());
        EXPECT_EQ(WriteEntry(), expected);
        EXPECT_TRUE(IsUninstallEntryPresent());
    }
}

// The size counts every file below the installation directory when the
// entry is written, in KiB rounded up.
TEST_F(RegistryJobsTest, EstimatedSizeIsThatOfTheInstalledFiles) {
    RemoveProductKeys();
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, Path("app"));
    ASSERT_TRUE(support::files::MakeDirectoryWithParents(Path("app\\sub")));
    ASSERT_TRUE(support::files::WriteWholeFile(Path("app\\a.bin"), std::string(1500, 'a')));
    ASSERT_TRUE(support::files::WriteWholeFile(Path("app\\sub\\b.bin"), std::string(10, 'b')));
    // The two files hold 1500 + 10 = 1510 bytes; 1510 / 1024 rounded up is 2. Rounding each file
    // on its own would give 2 + 1 = 3, so the rounding is applied to the sum.
    EXPECT_EQ(WriteEntry()["EstimatedSize"], Value(std::uint32_t{2}));
}

TEST_F(RegistryJobsTest, EachInstallWritesANewProductCode) {
    WriteEntry();
    const std::string first = lastProductCode_;
    WriteEntry();
    // Two writings in one run must give different codes.
    EXPECT_NE(lastProductCode_, first);
}

TEST_F(RegistryJobsTest, MakeSoftwareItemRemembersTheProgramDirectory) {
    // No directory is known before the product key is written.
    EXPECT_EQ(InstallationDirectory(), "");
    EXPECT_TRUE(Registry_MakeSoftwareItem());
    EXPECT_EQ(ReadValues(kTestProductKey), (Values{{"path", std::string("C:\\Program Files\\Quorin\\NmTestJournal")}}));
    EXPECT_EQ(InstallationDirectory(), "C:\\Program Files\\Quorin\\NmTestJournal");
}

TEST_F(RegistryJobsTest, AKeyThatCannotBeMadeIsLoggedAndFailsTheJob) {
    // Windows refuses key names longer than 255 characters.
    const std::string longName(300, 'n');
    struct Case {
        const char* name;
        int variable;
        bool (*job)();
        std::string key;
    } const cases[] = {
        {"product key", run_state::kVarProductName, Registry_MakeSoftwareItem,
         "SOFTWARE\\Quorin\\" + longName + "\\9.9"},
        {"uninstall entry", run_state::kVarRegProductName, Registry_AddAppInstall,
         "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + longName},
    };
    // The protocol is started once, so the second case searches text that also holds the first
    // case's line.
    StartProtocol();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = run_state::GetVariableText(c.variable);
        // The variable is restored right after the job, so a failing check cannot leave the long
        // name for the next case or test.
        run_state::SetVariableText(c.variable, longName);
        EXPECT_FALSE(c.job());
        run_state::SetVariableText(c.variable, text);
        EXPECT_NE(Protocol().find("error<>: IDL_RegisteryMakeDir " + c.key + ": RegCreateKeyEx() fails win32-error="),
                  std::string::npos)
            << Protocol();
    }
}

TEST_F(RegistryJobsTest, RemovalJobsDeleteTheKeysAndSucceedWhenTheyAreMissing) {
    ASSERT_TRUE(Registry_MakeSoftwareItem());
    ASSERT_TRUE(Registry_AddAppInstall());
    ASSERT_TRUE(journal::AddUninstall(journal::kKindCopy, "C:\\a"));
    // The second round removes keys that are already gone and must still succeed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "keys present" : "keys missing");
        EXPECT_TRUE(Registry_RemSoftwareItem());
        EXPECT_FALSE(support::registry::KeyExists(Root::Machine, kTestProductKey));
        EXPECT_EQ(InstallationDirectory(), "");
        // Removing the product key also empties the copy journal.
        EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), "");
        EXPECT_TRUE(Registry_RemAppInstall());
        EXPECT_FALSE(support::registry::KeyExists(Root::Machine, kTestEntryKey));
        EXPECT_FALSE(IsUninstallEntryPresent());
    }
    // The journal of a later install starts empty, not from what this run knew.
    ASSERT_TRUE(journal::AddUninstall(journal::kKindCopy, "C:\\b"));
    ASSERT_TRUE(journal::AddUninstall(journal::kKindCopy, "C:\\a"));
    // Entries appear in the order added, with nothing left from the earlier "C:\\a".
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), "C:\\b;C:\\a");
}

TEST_F(RegistryJobsTest, RemovalWithAnEmptyNameLeavesTheListsAboveAlone) {
    ASSERT_TRUE(Registry_MakeSoftwareItem());
    ASSERT_TRUE(Registry_AddAppInstall());
    struct Case {
        const char* name;
        std::vector<int> emptied;
        bool (*removal)();
        const char* survivor;
    } const cases[] = {
        {"path version", {run_state::kVarPathVersion}, Registry_RemSoftwareItem, kTestProductKey},
        {"main name and path version",
         {run_state::kVarProductName, run_state::kVarPathVersion},
         Registry_RemSoftwareItem,
         kTestProductKey},
        {"entry name", {run_state::kVarRegProductName}, Registry_RemAppInstall, kTestEntryKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> saved;
        for (const int id : c.emptied) {
            saved.push_back(run_state::GetVariableText(id));
            // An empty name makes the removal succeed without deleting anything, so the key above
            // the named one survives.
            run_state::SetVariableText(id, "");
        }
        EXPECT_TRUE(c.removal());
        // The variables are restored before the check, so a failing assertion leaves the fixture
        // unchanged for the next case.
        for (std::size_t i = 0; i < c.emptied.size(); ++i) run_state::SetVariableText(c.emptied[i], saved[i]);
        EXPECT_TRUE(support::registry::KeyExists(Root::Machine, c.survivor));
    }
}

TEST_F(RegistryJobsTest, NamedJobsRunInPriorityOrderAndOnlyNameThemselvesInADryRun) {
    // These variables supply the names the job list shows for the four registry jobs.
    run_state::SetVariableText(175, "Create registry entries for the application");
    run_state::SetVariableText(176, "Register in 'SETTINGS / SOFTWARE'");
    run_state::SetVariableText(186, "Delete application registry entries");
    run_state::SetVariableText(187, "Remove from 'SETTINGS / SOFTWARE'");
    // The priorities 3 and -1 frame the registry jobs: the list puts "before" first and "after"
    // last, and sorts the install and uninstall jobs together even though the uninstall ones were
    // added first.
    AddJob("", 3, MakeCallJob("before", "", nullptr));
    AddUninstallRegistryJobs();
    AddInstallRegistryJobs();
    AddJob("", -1, MakeCallJob("after", "", nullptr));
    EXPECT_EQ(BuildJobLists().full,
              "1) before\n"
              "2) Create registry entries for the application\n"
              "3) Delete application registry entries\n"
              "4) Register in 'SETTINGS / SOFTWARE'\n"
              "5) Remove from 'SETTINGS / SOFTWARE'\n"
              "6) after\n");

    ASSERT_TRUE(support::registry::WriteString(Root::Machine, kTestProductKey, "path", "C:\\earlier"));
    // With this set to 0 the jobs only write their DRY lines, as the expectations below show.
    run_state::SetVariableNumber(run_state::kVarDoModify, 0);
    StartProtocol();
    EXPECT_TRUE(ProcessJobsSilently());
    const std::string protocol = Protocol();
    std::size_t at = 0;
    for (const char* line : {"DRY: Registry_MakeSoftwareItem\n", "DRY: Registry_RemSoftwareItem\n",
                             "DRY: Registry_AddAppInstall\n", "DRY: Registry_RemAppInstall\n"}) {
        SCOPED_TRACE(line);
        // Each search starts where the last one matched, so the lines must appear in this order.
        at = protocol.find(line, at);
        ASSERT_NE(at, std::string::npos) << protocol;
    }
    // The earlier value is untouched and no other value is added, so the dry run wrote nothing.
    EXPECT_EQ(ReadValues(kTestProductKey), (Values{{"path", std::string("C:\\earlier")}}));
    EXPECT_FALSE(support::registry::KeyExists(Root::Machine, kTestEntryKey));
}

}  // namespace
}  // namespace jobs
