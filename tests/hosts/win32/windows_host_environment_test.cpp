/*
 * Checks the Windows host machine's file queries on a real temporary folder, and the job that
 * writes a value into the product's registry key. The fixture builds the folder tree and fills the
 * run-state variable table before each test. TearDown deletes the product key, releases the table
 * and removes the folder.
 */
#include "hosts/win32/windows_host_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "jobs/job.h"
#include "run_state/dry_run.h"
#include "run_state/variables.h"
#include "support/win32/registry.h"

namespace hosts::win32 {
namespace {

namespace registry = support::registry;

class WindowsHostEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / "nm-host-machine";
        // Clearing first keeps files left by an earlier run out of the subdirectory lists.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Plug-ins" / "Common");
        std::filesystem::create_directories(root_ / "Plug-ins" / "de_DE");
        std::ofstream(root_ / "Plug-ins" / "de_DE" / "vf-quorin-nivelmark.prm") << "old";
        run_state::CreateVariableTable();
        // DoModify 1 lets jobs write, and the product name and path version 9.9 form the key the
        // registry job writes under, as the read below shows.
        run_state::SetVariableNumber(run_state::kVarDoModify, 1);
        run_state::SetVariableText(run_state::kVarProductName, "NivelmarkHostTest");
        run_state::SetVariableText(run_state::kVarPathVersion, "9.9");
    }
    void TearDown() override {
        // Deletes the key that the registry job writes under.
        registry::DeleteKeyTree(registry::Root::Machine, "SOFTWARE\\Quorin\\NivelmarkHostTest");
        run_state::ReleaseVariableTable();
        std::filesystem::remove_all(root_);
    }
    std::string path(const char* relative) const { return (root_ / relative).string(); }

    std::filesystem::path root_;
    WindowsHostMachine machine_;
};

TEST_F(WindowsHostEnvironmentTest, FileFactsOfTheMachine) {
    std::vector<std::string> names = machine_.SubdirectoryNames(path("Plug-ins"));
    // Subdirectory order is not asserted, only the names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Common", "de_DE"}));
    EXPECT_TRUE(machine_.IsRegularFile(path("Plug-ins\\de_DE\\vf-quorin-nivelmark.prm")));
    EXPECT_FALSE(machine_.IsRegularFile(path("Plug-ins\\de_DE")));
    EXPECT_TRUE(machine_.Exists(path("Plug-ins\\de_DE")));
    EXPECT_TRUE(machine_.IsDirectory(path("Plug-ins\\Common")));
    // A missing folder gives an empty list, not a failure.
    EXPECT_TRUE(machine_.SubdirectoryNames(path("missing")).empty());
    const std::string appData = machine_.CommonAppDataFolder();
    EXPECT_FALSE(appData.empty());
    EXPECT_TRUE(machine_.IsDirectory(appData));
}

TEST_F(WindowsHostEnvironmentTest, TheRegistryJobWritesIntoTheProductKey) {
    WindowsHostJobMaker maker;
    std::unique_ptr<jobs::T_Job> job =
        maker.WriteProductValue("Premiere_Job_MkRegistry", "Prepare", "premdir", "C:\\x");
    jobs::T_SilentProgress progress;
    // The value lands under the product name and path version set in SetUp.
    ASSERT_TRUE(job->Execute(progress));
    std::string text;
    EXPECT_TRUE(
        registry::ReadString(registry::Root::Machine, "SOFTWARE\\Quorin\\NivelmarkHostTest\\9.9", "premdir", text));
    EXPECT_EQ(text, "C:\\x");

    // A dry run writes nothing.
    run_state::SetVariableNumber(run_state::kVarDoModify, 0);
    // With DoModify 0, Execute still reports success. A different value name keeps the check below
    // apart from the earlier write.
    ASSERT_TRUE(maker.WriteProductValue("RexEdit_Job_MkRegistry", "Prepare", "rexdir", "Nivelmark")->Execute(progress));
    EXPECT_FALSE(registry::ValueExists(registry::Root::Machine, "SOFTWARE\\Quorin\\NivelmarkHostTest\\9.9", "rexdir"));
}

}  // namespace
}  // namespace hosts::win32
