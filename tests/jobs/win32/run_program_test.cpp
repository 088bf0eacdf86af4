/*
 * Tests starting programs through the shell: RunProgram with parameters and a folder, the
 * external-setup job that takes a semicolon list of paths, the non-privileged start with its
 * fallback, and opening an address. Each test captures only the protocol lines its action adds,
 * through ProtocolOf, and checks the scripted requester for error dialogs. The recorder batch file
 * proves a start happened by writing its first argument and working folder to ran.txt. Recorded
 * waits for that file, since the started process runs on its own time.
 */
#include "jobs/win32/shell_run.h"

#include <gtest/gtest.h>

#include <string>

#include "jobs/win32/external_setup_job.h"
#include "jobs/win32/run_non_privileged.h"
#include "jobs/win32/shell_test_product.h"

namespace jobs {
namespace {

// Writes its first argument and the folder it started in into "ran.txt"
// beside itself, so that a test can see that and how it was started.
constexpr char kRecorderScript[] = "@echo off\r\necho %~1 in %CD%> \"%~dp0ran.txt\"\r\n";

class RunProgram : public testing::ShellTestProduct {
protected:
    // What a started recorder script wrote, once it has run.
    std::string Recorded(const std::string& folder) const {
        const std::string file = Path(folder + "\\ran.txt");
        std::string text;
        // The script writes the file asynchronously, so a single read could find nothing. If the
        // wait runs out, the last text read is returned, possibly empty, and the test's comparison
        // fails.
        testing::WaitFor([&] { return support::files::ReadWholeFile(file, text) && !text.empty(); });
        return text;
    }

    std::string NotFoundReport(const std::string& path) const {
        // The dialog body the shell failure produces for error 2, the not-found code.
        return "ShellExecute:\n\"" + path + "\"\n2: The specified file was not found.\n";
    }

    void ExpectOneError(const std::string& body) const {
        // The ASSERT stops the test before asked[0] is read when no dialog, or more than one, was
        // raised.
        ASSERT_EQ(requester_.asked.size(), 1u);
        EXPECT_EQ(requester_.asked[0].kind, run_state::RequesterKind::Error);
        EXPECT_EQ(requester_.asked[0].body, body);
    }
};

TEST_F(RunProgram, StartsTheProgramWithItsParametersInTheGivenFolder) {
    MakeFile("setup\\recorder.bat", kRecorderScript);
    const std::string protocol = ProtocolOf(
        [&] { win32::RunProgram(Path("setup\\recorder.bat"), "first", Path("setup"), SW_MINIMIZE); });
    EXPECT_EQ(protocol, "Run: () " + Path("setup\\recorder.bat") + " \"first\"\n");
    // The line ends in CRLF because cmd writes it from the batch file's echo.
    EXPECT_EQ(Recorded("setup"), "first in " + Path("setup") + "\r\n");
    EXPECT_TRUE(requester_.asked.empty());
}

TEST_F(RunProgram, MissingProgramIsLoggedAndReported) {
    const std::string program = Path("missing.exe");
    const std::string protocol = ProtocolOf([&] { win32::RunProgram(program, "/S", folder_, SW_SHOWNORMAL); });
    // rfind at 0 checks only a prefix: the Run line must come first, while what the failure logs
    // after it is left open.
    EXPECT_EQ(protocol.rfind("Run: () " + program + " \"/S\"\n", 0), 0u) << protocol;
    ExpectOneError(NotFoundReport(program));
}

TEST_F(RunProgram, ExternalSetupRunsFilesAndWarnsAboutTheRest) {
    MakeFile("setup\\recorder.bat", kRecorderScript);
    ASSERT_TRUE(support::files::MakeDirectoryWithParents(Path("a folder")));
    run_state::SetVariableText(run_state::kVarDstEnterAppPath, folder_);
    // After %k19 expands to folder_ there are three items: a missing file, a directory and the
    // batch file. The weight here is 3.
    T_ExternalSetupJob job("@Run Configure", "%k19\\missing.exe;%k19\\a folder;%k19\\setup\\recorder.bat", "second");
    EXPECT_EQ(job.Weight(), 3);
    T_SilentProgress progress;
    const std::string protocol = ProtocolOf([&] { EXPECT_TRUE(job.Execute(progress)); });
    // The items are handled in list order. The missing one and the directory each give a warning
    // and are skipped, only the file is run, and no dialog is raised.
    EXPECT_EQ(protocol, "warn<>: \"" + Path("missing.exe") + "\" is not exists\n" + "warn<>: \"" + Path("a folder") +
                            "\" is a directory - wrong type\n" + "Run: () " + Path("setup\\recorder.bat") +
                            " \"second\"\n");
    EXPECT_EQ(Recorded("setup"), "second in " + Path("setup") + "\r\n");
    EXPECT_TRUE(requester_.asked.empty());
}

TEST_F(RunProgram, ExternalSetupDryRunOnlyWritesWhatItWouldRun) {
    MakeFile("setup\\recorder.bat", kRecorderScript);
    SetDryRun();
    T_ExternalSetupJob job("@Run Configure", Path("setup\\recorder.bat"), "");
    T_SilentProgress progress;
    const std::string protocol = ProtocolOf([&] { EXPECT_TRUE(job.Execute(progress)); });
    EXPECT_EQ(protocol, "DRY: ExecuteExternalSetup \"" + Path("setup\\recorder.bat") + "\" \"\"\n");
    // Waiting for every started process before checking that ran.txt is absent. Without this the
    // check could pass only because a script had not yet written.
    ASSERT_TRUE(testing::WaitForStartedProcesses());
    EXPECT_FALSE(support::files::Exists(Path("setup\\ran.txt")));
}

TEST_F(RunProgram, NonPrivilegedStartRunsTheProgramInItsFolder) {
    MakeFile("app\\recorder.bat", kRecorderScript);
    const std::string protocol = ProtocolOf([&] { win32::RunNonPrivileged("recorder.bat", Path("app")); });
    EXPECT_EQ(protocol, "Run Non-Priv: () recorder.bat\n");
    // RunNonPrivileged passes no parameter here, so %~1 is empty and the line starts with " in".
    EXPECT_EQ(Recorded("app"), " in " + Path("app") + "\r\n");
    EXPECT_TRUE(requester_.asked.empty());
}

TEST_F(RunProgram, NonPrivilegedStartFallsBackToTheShell) {
    const std::string program = Path("app\\missing.exe");
    const std::string protocol = ProtocolOf([&] { win32::RunNonPrivileged("missing.exe", Path("app")); });
    // For a missing program the low-privilege start logs a CreateProcessAsUserA error whose code
    // is not pinned down. A shell Run with empty parameters is then tried, and it raises the
    // single not-found dialog.
    EXPECT_EQ(protocol.rfind("Run Non-Priv: () missing.exe\nerror<>: CreateLowProcess: CreateProcessAsUserA failed err=",
                             0),
              0u)
        << protocol;
    EXPECT_NE(protocol.find("Run: () " + program + " \"\"\n"), std::string::npos) << protocol;
    ExpectOneError(NotFoundReport(program));
}

TEST_F(RunProgram, AddressWithoutHandlerIsLoggedAndReported) {
    // A scheme with no handler. Only the start of the dialog body is checked, and the text after
    // the address is left open.
    const std::string address = "nm-test-unknown:page";
    const std::string protocol = ProtocolOf([&] { win32::OpenHttp(address); });
    EXPECT_EQ(protocol.rfind("OpenHttp: \"nm-test-unknown:page\"\n", 0), 0u) << protocol;
    ASSERT_EQ(requester_.asked.size(), 1u);
    EXPECT_EQ(requester_.asked[0].body.rfind("ShellExecute:\n\"nm-test-unknown:page\"\n", 0), 0u)
        << requester_.asked[0].body;
}

}  // namespace
}  // namespace jobs
