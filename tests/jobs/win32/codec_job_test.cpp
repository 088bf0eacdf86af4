/*
 * Runs the codec registration job against the real machine registry with a value name, driver name
 * and description of the tests' own. Each test checks what lands under the Drivers32 and
 * driver-description keys, what goes into the journal for machine registry keys, and the protocol
 * text of the run. The fixture removes the test values before and after each test. Run builds one
 * job and returns only the protocol written while it executes. The last test goes through
 * AddCodecJobs and the global job list instead.
 */
#include "jobs/win32/codec_job.h"

#include <gtest/gtest.h>

#include <string>

#include "jobs/codec_registration.h"
#include "jobs/job_list.h"
#include "jobs/win32/shell_test_product.h"
#include "journal/journal.h"
#include "support/win32/system_library.h"

namespace jobs {
namespace {

using support::registry::Root;

// A codec of the tests' own, so that the machine's real entries stay alone.
constexpr char kValueName[] = "vidc.nmTS";
constexpr char kDescription[] = "NmTest Codec";
constexpr char kDriverName[] = "nm-test-codec.dll";

// Returns <missing> when the value cannot be read, so an absent value can be told apart from an
// empty one.
std::string MachineString(const char* key, const std::string& name) {
    std::string text = "<missing>";
    if (!support::registry::ReadString(Root::Machine, key, name, text)) return "<missing>";
    return text;
}

class CodecJob : public testing::ShellTestProduct {
protected:
    void SetUp() override {
        ShellTestProduct::SetUp();
        // One driver lies in the system directory and one in the test product's folder; the job
        // names the two differently.
        systemDriver_ = support::win32::SystemDirectory() + "\\" + kDriverName;
        otherDriver_ = Path(kDriverName);
        // Clears any test values already present, so each test starts with none.
        RemoveValues();
    }
    void TearDown() override {
        RemoveValues();
        ShellTestProduct::TearDown();
    }
    void RemoveValues() {
        support::registry::DeleteValue(Root::Machine, kDrivers32Key, kValueName);
        support::registry::DeleteValue(Root::Machine, kDriversDescKey, kDriverName);
        // The description may be keyed by either form of the driver's name, so both are removed.
        support::registry::DeleteValue(Root::Machine, kDriversDescKey, otherDriver_);
    }

    // Expects Execute to return expected and gives back the protocol captured during it; an empty
    // text means the job logged nothing.
    std::string Run(const std::string& driver, CopyFlags recordFlags, bool expected = true) {
        T_CodecJob job("Register", kValueName, driver, kDescription, recordFlags);
        T_SilentProgress progress;
        return ProtocolOf([&] { EXPECT_EQ(job.Execute(progress), expected); });
    }

    std::string systemDriver_;
    std::string otherDriver_;
};

// A driver in the system directory is stored by file name alone, and kCopyRecord journals both
// values, joined by a semicolon.
TEST_F(CodecJob, DriverInTheSystemDirectoryIsNamedBareAndBothValuesAreRecorded) {
    EXPECT_EQ(Run(systemDriver_, kCopyRecord), "");
    EXPECT_EQ(MachineString(kDrivers32Key, kValueName), kDriverName);
    EXPECT_EQ(MachineString(kDriversDescKey, kDriverName), kDescription);
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegKeyMachine),
              std::string(kDrivers32Key) + "\\" + kValueName + ";" + kDriversDescKey + "\\" + kDriverName);
}

// A driver elsewhere is stored by its full path, and kCopyRecordOnce journals only the Drivers32
// value.
TEST_F(CodecJob, DriverElsewhereIsNamedByPathAndOnlyDrivers32IsRecorded) {
    EXPECT_EQ(Run(otherDriver_, kCopyRecordOnce), "");
    EXPECT_EQ(MachineString(kDrivers32Key, kValueName), otherDriver_);
    EXPECT_EQ(MachineString(kDriversDescKey, otherDriver_), kDescription);
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegKeyMachine), std::string(kDrivers32Key) + "\\" + kValueName);
}

// Flags without a record bit still write the values but leave the journal empty.
TEST_F(CodecJob, WithoutRecordFlagsTheValuesAreWrittenButNotRecorded) {
    EXPECT_EQ(Run(systemDriver_, kCopyVersion), "");
    EXPECT_EQ(MachineString(kDrivers32Key, kValueName), kDriverName);
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegKeyMachine), "");
}

// A dry run writes only DRY lines: the register line with driver and description, plus, with
// kCopyRecord, an AddUninstall line for the Drivers32 value. Nothing reaches the registry or the
// journal.
TEST_F(CodecJob, DryRunOnlyWritesItsLines) {
    SetDryRun();
    EXPECT_EQ(Run(systemDriver_, kCopyRecord),
              std::string("DRY: RegisterCodec ") + kDriverName + "|" + kDescription +
                  "\nDRY AddUninstall 'reg-key-machine' <- \"" + kDrivers32Key + "\\" + kValueName + "\"\n");
    EXPECT_EQ(Run(otherDriver_, 0), "DRY: RegisterCodec " + otherDriver_ + "|" + kDescription + "\n");
    EXPECT_EQ(MachineString(kDrivers32Key, kValueName), "<missing>");
    EXPECT_EQ(MachineString(kDriversDescKey, kDriverName), "<missing>");
    EXPECT_EQ(journal::ReadJournal(journal::kKindRegKeyMachine), "");
}

// While the source file is absent no jobs are added. Once it exists in the folder set as
// kVarSrcAppPath, AddCodecJobs queues an install job that copies into the system directory,
// followed by a register job.
TEST_F(CodecJob, InstallationCopiesThenRegistersOnlyWhenTheDriverIsThere) {
    run_state::SetVariableText(run_state::kVarSrcAppPath, Path("current"));
    AddCodecJobs("%k18\\quorin-codec.dll");
    EXPECT_EQ(JobCount(), 0);

    MakeFile("current\\quorin-codec.dll", "$VER: quorin-codec 1.0");
    AddCodecJobs("%k18\\quorin-codec.dll");
    const std::string installed = support::win32::SystemDirectory() + "\\quorin-codec.dll";
    ASSERT_EQ(JobCount(), 2);
    EXPECT_EQ(JobAt(0)->Describe(), "Install Quorin Codec\n\t" + installed);
    EXPECT_EQ(JobAt(1)->Describe(), "Register Quorin Codec");

    // A dry run shows both steps without touching the system directory.
    SetDryRun();
    const std::string protocol = ProtocolOf([] { EXPECT_TRUE(ProcessJobsSilently()); });
    for (const std::string& line :
         {"Job 1): Install Quorin Codec\n\t" + installed + "\n", "DRY AddUninstall 'copy' <- \"" + installed + "\"\n",
          std::string("DRY: RegisterCodec quorin-codec.dll|Quorin Codec\nDRY AddUninstall 'reg-key-machine' <- \"") +
              kDrivers32Key + "\\vidc.qRIN\"\n"}) {
        EXPECT_NE(protocol.find(line), std::string::npos) << line << "\nin\n" << protocol;
    }
    // The dry run must not copy the driver into the system directory.
    EXPECT_FALSE(support::files::Exists(installed));
}

}  // namespace
}  // namespace jobs
