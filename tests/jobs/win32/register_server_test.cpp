/*
 * Tests the job that registers a COM library by starting regsvr32 and records it in the uninstall
 * journal, and the job built from that journal entry that unregisters each listed library. Each
 * test copies the sample library into the product folder, runs a job with silent progress and
 * compares the protocol text, the registry class key, the journal and any questions put to the
 * user. Registration runs in a separate process, so tests call WaitForStartedProcesses before
 * reading the registry. The class key is deleted before and after each test.
 */
#include "jobs/win32/register_server.h"

#include <gtest/gtest.h>

#include <string>

#include "jobs/win32/register_service_job.h"
#include "jobs/win32/shell_test_product.h"
#include "jobs/win32/unregister_server_job.h"
#include "journal/journal.h"
#include "support/path_text.h"
#include "support/win32/wide.h"

namespace jobs {
namespace {

// What the sample component writes when it is registered, read and removed
// without the registry layer of the setup.
constexpr wchar_t kClassKey[] = L"CLSID\\{6E1A4C52-7D0B-4F0E-9C3A-51B2D0A9E001}";
constexpr wchar_t kServerKey[] = L"CLSID\\{6E1A4C52-7D0B-4F0E-9C3A-51B2D0A9E001}\\InprocServer32";

bool ClassKeyExists() {
    HKEY key = nullptr;
    // Opening the key and closing it again is the whole check; any failure to open, not only a
    // missing key, counts as absent.
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kClassKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// The result is ignored, so deleting a key that is not there does nothing.
void RemoveClassKey() { RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey); }

// The fixtures of the Windows build lie beside the test program.
std::string SampleFile(const char* name) {
    std::string program;
    EXPECT_TRUE(support::files::OwnProgramPath(program));
    return support::path::Join(support::path::Join(support::path::PathPart(program), "fixtures\\sample"), name);
}

std::string ServerPath() {
    wchar_t path[MAX_PATH] = L"";
    // RegGetValueW takes the buffer size in bytes, not characters, so this is MAX_PATH wide
    // characters.
    DWORD size = sizeof path;
    if (RegGetValueW(HKEY_CLASSES_ROOT, kServerKey, nullptr, RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
        return {};
    return support::win32::Narrow(path);
}

class RegisterServer : public testing::ShellTestProduct {
protected:
    void SetUp() override {
        ShellTestProduct::SetUp();
        RemoveClassKey();  // left over by an aborted run
        // Pointing the application directory at the test folder is what lets "%k19\\vx-guiexp.dll"
        // in the job text resolve to library_, as the expected protocol lines show.
        run_state::SetVariableText(run_state::kVarDstEnterAppPath, folder_);
        library_ = Path("vx-guiexp.dll");
        ASSERT_TRUE(support::files::Copy(SampleFile("vx-guiexp.dll"), library_, support::files::CopyMode::Overwrite))
            << SampleFile("vx-guiexp.dll");
    }
    void TearDown() override {
        RemoveClassKey();
        ShellTestProduct::TearDown();
    }

    std::string library_;
};

TEST_F(RegisterServer, RegistersThroughRegsvr32AndUnregistersFromTheJournal) {
    T_RegisterServiceJob registration("Register", "%k19\\vx-guiexp.dll", kCopyRecord);
    T_SilentProgress progress;
    std::string protocol = ProtocolOf([&] { EXPECT_TRUE(registration.Execute(progress)); });
    // The protocol records the command line that was started, not whether the registration inside
    // regsvr32 worked; that is checked through the registry below.
    EXPECT_EQ(protocol, "regsvr32.exe /s \"" + library_ + "\"  Ok\n");
    // regsvr32 runs on its own time.
    ASSERT_TRUE(testing::WaitForStartedProcesses());
    EXPECT_TRUE(support::path::EqualsNoCase(ServerPath(), library_)) << ServerPath();
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegisterService), library_);

    // The unregister job is built from the journal text just written, so this round trip proves
    // the recorded form is one the removal side can read.
    const auto removal = MakeUnregisterServerJob("Unregister", journal::ReadJournal(journal::kKindRegisterService));
    ASSERT_TRUE(removal);
    // The weight is the number of libraries in the list: one here, three in the test with three
    // entries.
    EXPECT_EQ(removal->Weight(), 1);
    protocol = ProtocolOf([&] { EXPECT_TRUE(removal->Execute(progress)); });
    EXPECT_EQ(protocol, "UnregisterServer for \"" + library_ + "\" ...Ok\n");
    EXPECT_FALSE(ClassKeyExists());
    EXPECT_TRUE(requester_.asked.empty());
}

TEST_F(RegisterServer, WithoutRecordFlagsNothingIsRecorded) {
    // Only the record flag makes the job write the journal; version and time flags still register
    // the library.
    T_RegisterServiceJob registration("Register", library_, kCopyVersion | kCopyTime);
    T_SilentProgress progress;
    EXPECT_TRUE(registration.Execute(progress));
    ASSERT_TRUE(testing::WaitForStartedProcesses());
    EXPECT_FALSE(ServerPath().empty()) << "the class key was not written";
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegisterService), "");
}

TEST_F(RegisterServer, MissingLibraryFailsTheJobWithItsCode) {
    const std::string missing = Path("missing.dll");
    T_RegisterServiceJob registration("Register", missing, kCopyRecord);
    T_SilentProgress progress;
    const std::string protocol = ProtocolOf([&] { EXPECT_FALSE(registration.Execute(progress)); });
    EXPECT_EQ(protocol.rfind("error<>: Cannot open library \"" + missing + "\" for register service\n", 0), 0u)
        << protocol;
    ASSERT_EQ(requester_.asked.size(), 1u);
    // The user is asked once, and the message carries the error code from the failed load followed
    // by the path.
    EXPECT_EQ(requester_.asked[0].body,
              "Can't Open/Load Modul/Library (80070006)\nRegister Service Failed: 0x80070006\n" + missing);
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegisterService), "");
}

TEST_F(RegisterServer, DryRunWritesItsLinesAndRegistersNothing) {
    SetDryRun();
    T_RegisterServiceJob registration("Register", "%k19\\vx-guiexp.dll", kCopyRecordOnce);
    T_SilentProgress progress;
    const std::string protocol = ProtocolOf([&] { EXPECT_TRUE(registration.Execute(progress)); });
    EXPECT_EQ(protocol, "DRY: RegisterService " + library_ + "\nDRY AddUninstall 'registerservice' <- \"" + library_ +
                            "\"\n");
    ASSERT_TRUE(testing::WaitForStartedProcesses());
    // A dry run writes both the register line and the journal line but neither starts regsvr32 nor
    // writes the journal.
    EXPECT_FALSE(ClassKeyExists());
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegisterService), "");
}

TEST_F(RegisterServer, UnregisteringFailuresAreLoggedAndTheJobGoesOn) {
    // A program has no unregister function.
    const std::string program = Path("Nivelmark.exe");
    ASSERT_TRUE(support::files::Copy(SampleFile("Nivelmark.exe"), program, support::files::CopyMode::Overwrite));
    ASSERT_TRUE(support::files::MakeDirectoryWithParents(Path("folder")));
    const auto removal =
        MakeUnregisterServerJob("Unregister", Path("missing.dll") + ";" + Path("folder") + ";" + program);
    ASSERT_TRUE(removal);
    // Each of the three semicolon-separated entries counts toward the weight, even those that will
    // fail.
    EXPECT_EQ(removal->Weight(), 3);
    T_SilentProgress progress;
    // Failures on single entries become warnings or errors in the protocol, yet the job still
    // returns true and asks nothing.
    const std::string protocol = ProtocolOf([&] { EXPECT_TRUE(removal->Execute(progress)); });
    EXPECT_EQ(protocol, "warn<>: \"" + Path("missing.dll") + "\" is not exists\nwarn<>: \"" + Path("folder") +
                            "\" is a directory - wrong type\nerror<>: Library \"" + program +
                            "\" without unregister-function\n");
    EXPECT_TRUE(requester_.asked.empty());
}

TEST_F(RegisterServer, UnregisterDryRunOnlyNamesTheLibraries) {
    SetDryRun();
    ASSERT_TRUE(support::files::Copy(library_, Path("second.dll"), support::files::CopyMode::Overwrite));
    const auto removal = MakeUnregisterServerJob("Unregister", "%k19\\vx-guiexp.dll;%k19\\second.dll");
    ASSERT_TRUE(removal);
    T_SilentProgress progress;
    const std::string protocol = ProtocolOf([&] { EXPECT_TRUE(removal->Execute(progress)); });
    EXPECT_EQ(protocol, "DRY: UnregisterServer \"" + library_ + "\"\nDRY: UnregisterServer \"" + Path("second.dll") +
                            "\"\n");
}

TEST_F(RegisterServer, NoUnregisterJobForAnEmptyList) {
    // Neither an empty list nor one holding only a separator yields a job; the factory returns an
    // empty pointer.
    EXPECT_FALSE(MakeUnregisterServerJob("Unregister", ""));
    EXPECT_FALSE(MakeUnregisterServerJob("Unregister", ";"));
}

}  // namespace
}  // namespace jobs
