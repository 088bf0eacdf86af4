/*
 * Tests the step that writes the uninstall-ops header file into the destination program directory,
 * and the jobs that schedule that step. The fixture creates a program directory and a package
 * directory under the scratch root, makes the package directory current and points the destination
 * and uninstall variables at them. It then starts the protocol. Each test sets the name variables,
 * runs MakeUninstallOps or AddUninstallOpsJobs, and checks the written file, the protocol block
 * and the job list. TearDown restores the saved current directory before the base teardown runs.
 */
#include "uninstall/win32/uninstall_ops.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "jobs/call_job.h"
#include "jobs/job_list.h"
#include "journal/uninstall_ops_text.h"
#include "journal/win32/test_product.h"
#include "run_state/args_file.h"
#include "run_state/variables.h"
#include "setup/arguments.h"
#include "support/win32/files.h"

namespace uninstall {
namespace {

namespace files = support::files;

class UninstallOpsTest : public journal::testing::TestProductTest {
protected:
    void SetUp() override {
        TestProductTest::SetUp();
        ASSERT_TRUE(files::CurrentDirectory(savedDirectory_));
        program_ = (root_ / "program").string();
        package_ = (root_ / "package").string();
        ASSERT_TRUE(files::MakeDirectory(program_)) << program_;
        ASSERT_TRUE(files::MakeDirectory(package_)) << package_;
        // The package directory is made current because AddUninstallOpsJobs looks for the setup
        // program in the current directory, as the last test shows.
        ASSERT_TRUE(files::ChangeCurrentDirectory(package_));
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, program_);
        run_state::SetVariableText(run_state::kVarUninstallName, "nivelmark-setup.exe");
        run_state::SetVariableText(run_state::kVarUninstallPath, "%k19\\%k32");
        // The protocol has to be running before any test body, since every test searches
        // Protocol() for the lines the code writes.
        StartProtocol();
    }
    void TearDown() override {
        // Leaves the process in the directory it started in, so the package directory is not left
        // current after the test.
        EXPECT_TRUE(files::ChangeCurrentDirectory(savedDirectory_));
        TestProductTest::TearDown();
    }

    // The header file sits directly in the destination program directory; redirecting that
    // variable, as the fourth test does, changes where the write goes.
    std::string OpsPath() const { return program_ + "\\ops.txt"; }
    // A failed read is only a non-fatal expectation here and yields an empty string, so the
    // comparison that follows fails as well.
    static std::string FileText(const std::string& path) {
        std::string text;
        EXPECT_TRUE(files::ReadWholeFile(path, text)) << path;
        return text;
    }
    // Sets the four variables the header lines come from; passing empty strings drops every name
    // line, leaving only the switch.
    static void SetNames(const char* productVersion, const char* pathVersion, const char* productName,
                         const char* mainName) {
        run_state::SetVariableText(run_state::kVarProductVersion, productVersion);
        run_state::SetVariableText(run_state::kVarPathVersion, pathVersion);
        run_state::SetVariableText(run_state::kVarViewProductName, productName);
        run_state::SetVariableText(run_state::kVarProductName, mainName);
    }

    std::string savedDirectory_, program_, package_;
};

TEST_F(UninstallOpsTest, ARealRunWritesAHeaderThatTheArgumentsReaderReadsBack) {
    SetNames("5.2 beta", "9.9", "Nivelmark Titler, Pro=1", "NmTestJournal");
    EXPECT_TRUE(MakeUninstallOps());
    const std::string text = FileText(OpsPath());
    // Each name becomes a KEY = "value" line after the ADMIN switch line; the quotes keep the
    // comma and the equals sign inside one value.
    EXPECT_EQ(text,
              "ADMIN\nPRODUCTVERSION = \"5.2 beta\"\nPATHVERSION = \"9.9\"\n"
              "PRODUCTNAME = \"Nivelmark Titler, Pro=1\"\nMAINNAME = \"NmTestJournal\"\n");
    // The protocol holds the same text after an Uninstall-Ops: line, followed by two more
    // newlines.
    EXPECT_NE(Protocol().find("Uninstall-Ops:\n" + text + "\n\n"), std::string::npos) << Protocol();

    // Round trip: the file is parsed with the program's own argument template, so every header
    // line must map to a slot of setup's arguments.
    const std::unique_ptr<run_state::ArgsParse> parse = run_state::ReadArgsFile(
        OpsPath(), files::ReadWholeFile, setup::kProgramTemplate, setup::kProgramSlotCount, nullptr);
    ASSERT_NE(parse, nullptr);
    EXPECT_TRUE(parse->slot(setup::kArgAdmin).given);
    EXPECT_EQ(parse->slot(setup::kArgProductVersion).text, "5.2 beta");
    EXPECT_EQ(parse->slot(setup::kArgPathVersion).text, "9.9");
    EXPECT_EQ(parse->slot(setup::kArgProductName).text, "Nivelmark Titler, Pro=1");
    EXPECT_EQ(parse->slot(setup::kArgMainName).text, "NmTestJournal");
}

TEST_F(UninstallOpsTest, WithoutNamesTheHeaderIsTheSwitchAlone) {
    SetNames("", "", "", "");
    EXPECT_TRUE(MakeUninstallOps());
    EXPECT_EQ(FileText(OpsPath()), "ADMIN\n");
    // With no names the block is just ADMIN\n followed by the two closing newlines.
    EXPECT_NE(Protocol().find("Uninstall-Ops:\nADMIN\n\n\n"), std::string::npos) << Protocol();
}

TEST_F(UninstallOpsTest, ADryRunWritesTheProtocolBlockButNoFile) {
    // A DoModify of 0 is a dry run: the block is still logged with the text of
    // journal::UninstallOpsText(), but no file is written.
    run_state::SetVariableNumber(run_state::kVarDoModify, 0);
    EXPECT_TRUE(MakeUninstallOps());
    EXPECT_NE(Protocol().find("Uninstall-Ops:\n" + journal::UninstallOpsText() + "\n\n"), std::string::npos)
        << Protocol();
    EXPECT_FALSE(files::Exists(OpsPath()));
}

TEST_F(UninstallOpsTest, AFileThatCannotBeWrittenIsLoggedAndTheJobSucceeds) {
    // This subdirectory is never created, so opening the file inside it fails.
    const std::string missing = program_ + "\\missing";
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, missing);
    EXPECT_TRUE(MakeUninstallOps());
    // The failure is logged with the errno number and its message, yet MakeUninstallOps still
    // returns true.
    EXPECT_NE(Protocol().find("error<>: " + missing + "\\ops.txt: 2, No such file or directory\n"), std::string::npos)
        << Protocol();
}

TEST_F(UninstallOpsTest, TheJobsComeOnlyWithASetupProgramAndInstallTheUninstaller) {
    // Variable 174 holds the job title with a %k1 reference, which the job list shows expanded to
    // the test product's main name.
    run_state::SetVariableText(174, "%k1 Prepare to uninstall");
    // Marker jobs at 99, 97, 1 and -1 make the order visible: the list runs from the highest
    // number down, and the two new jobs land between 99 and 97 and between 1 and -1.
    jobs::AddJob("", 99, jobs::MakeCallJob("p99", "", nullptr));
    jobs::AddJob("", 97, jobs::MakeCallJob("p97", "", nullptr));
    jobs::AddJob("", 1, jobs::MakeCallJob("p1", "", nullptr));
    jobs::AddJob("", -1, jobs::MakeCallJob("p-1", "", nullptr));
    const std::string markers = "1) p99\n2) p97\n3) p1\n4) p-1\n";
    AddUninstallOpsJobs("%k174");
    // With no setup program in the current directory, no job is added.
    EXPECT_EQ(jobs::BuildJobLists().full, markers) << "no setup program in the current directory";

    ASSERT_TRUE(files::WriteWholeFile("nivelmark-setup.exe", "MZ the setup program"));
    AddUninstallOpsJobs("%k174");
    // The copy job shows its target under the program directory on a tab-indented second line; the
    // ops job is the @make uninstall-ops entry.
    EXPECT_EQ(jobs::BuildJobLists().full, "1) p99\n2) NmTestJournal Prepare to uninstall\n\t" + program_ +
                                              "\\nivelmark-setup.exe\n3) p97\n4) p1\n5) @make uninstall-ops\n6) p-1\n");
    EXPECT_EQ(jobs::JobAt(1)->Weight(), 1);
    EXPECT_EQ(jobs::JobAt(4)->Weight(), 1);

    // Running the jobs copies the setup program byte for byte and writes the same text that
    // UninstallOpsText() returns.
    EXPECT_TRUE(jobs::ProcessJobsSilently());
    EXPECT_EQ(FileText(program_ + "\\nivelmark-setup.exe"), "MZ the setup program");
    EXPECT_EQ(FileText(OpsPath()), journal::UninstallOpsText());
    // The copy journal stays empty even though a file was copied.
    EXPECT_EQ(journal::ReadJournal(journal::kKindCopy), "") << "the uninstaller goes with the program directory";
}

}  // namespace
}  // namespace uninstall
