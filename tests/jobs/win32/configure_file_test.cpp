/*
 * Tests the job that SetUp adds with AddConfigureFileJob. That job writes a marker file holding
 * "@" into the product's folder below the app-data path. It records the marker in the copy journal
 * and each folder level it made in the copy-dir journal. SetUp points the app-data variable at the
 * scratch folder and sets the product directory name before the job is added, and each test then
 * runs the jobs and checks the marker, the protocol and both journals.
 */
#include "jobs/win32/configure_file.h"

#include <gtest/gtest.h>

#include <string>

#include "jobs/job_list.h"
#include "jobs/win32/shell_test_product.h"
#include "journal/journal.h"

namespace jobs {
namespace {

class ConfigureFile : public testing::ShellTestProduct {
protected:
    // Both variables are set before AddConfigureFileJob, so the job that is added last works
    // inside the scratch app-data folder.
    void SetUp() override {
        ShellTestProduct::SetUp();
        run_state::SetVariableText(run_state::kVarSysUsrAppDataPath, Path("appdata"));
        run_state::SetVariableText(run_state::kVarProductDirName, "Nivelmark");
        AddConfigureFileJob();
    }
    // Returns "<missing>" when the marker cannot be read, which no successful run writes, so a
    // missing file never passes for "@".
    std::string Marker() const {
        std::string bytes;
        return support::files::ReadWholeFile(Path("appdata\\Quorin\\Nivelmark\\.configure"), bytes) ? bytes
                                                                                                     : "<missing>";
    }
};

// The folder also takes the protocol copies, which outlive the uninstall:
// the folders go only when empty, the marker is recorded as a file.
TEST_F(ConfigureFile, NewFolderIsMadeAndRecordedAndHoldsTheMarker) {
    // ProtocolOf returns the protocol text written while the lambda runs.
    const std::string protocol = ProtocolOf([] { EXPECT_TRUE(ProcessJobsSilently()); });
    EXPECT_NE(protocol.find("Job 1): Prepare configuration\nMake_ConfigureFile\n"), std::string::npos) << protocol;
    EXPECT_EQ(Marker(), "@");
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), Path("appdata\\Quorin\\Nivelmark\\.configure"));
    // Every level the job made is listed, outermost first and joined by ";": three entries here,
    // because the scratch folder started empty.
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir),
              Path("appdata") + ";" + Path("appdata\\Quorin") + ";" + Path("appdata\\Quorin\\Nivelmark"));
}

TEST_F(ConfigureFile, ExistingFolderIsNotRecordedAndTheMarkerIsRewritten) {
    // Writing the old marker makes the whole folder chain exist beforehand, so copy-dir must stay
    // empty while the marker is still recorded and its bytes replaced.
    MakeFile("appdata\\Quorin\\Nivelmark\\.configure", "left from before");
    EXPECT_TRUE(ProcessJobsSilently());
    EXPECT_EQ(Marker(), "@");
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), Path("appdata\\Quorin\\Nivelmark\\.configure"));
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), "");
}

TEST_F(ConfigureFile, DryRunSkipsTheWholeJob) {
    // In a dry run the job is only named with a "DRY:" prefix, and not even the app-data folder is
    // created.
    SetDryRun();
    const std::string protocol = ProtocolOf([] { EXPECT_TRUE(ProcessJobsSilently()); });
    EXPECT_NE(protocol.find("DRY: Make_ConfigureFile\n"), std::string::npos) << protocol;
    EXPECT_FALSE(support::files::Exists(Path("appdata")));
}

TEST_F(ConfigureFile, MarkerThatCannotBeWrittenIsLogged) {
    // A plain file at the folder's path makes the marker impossible to create; the run still
    // returns true, the error is only logged, and neither journal gets an entry.
    MakeFile("appdata\\Quorin\\Nivelmark", "a file where the folder should be");
    const std::string protocol = ProtocolOf([] { EXPECT_TRUE(ProcessJobsSilently()); });
    const std::string marker = Path("appdata\\Quorin\\Nivelmark\\.configure");
    EXPECT_NE(protocol.find("error<>: Cannot Create file \"" + marker + "\"\n "), std::string::npos) << protocol;
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), "");
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopyDir), "");
}

}  // namespace
}  // namespace jobs
