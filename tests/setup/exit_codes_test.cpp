// How a run's failures become its exit code, and how the command line asks
// for an unattended run.
#include <gtest/gtest.h>

#include "run_state/run_outcome.h"
#include "run_state/variables.h"
#include "setup/arguments.h"
#include "setup/options.h"
#include "setup/silent_fallback.h"

namespace setup {
namespace {

using run_state::ExitCode;

// The outcome is shared state: only the first failure other than Success is kept, later reports
// are ignored, and ResetRunOutcome brings back Success.
TEST(ExitCodes, TheFirstFailureOfARunDecidesItsCode) {
    run_state::ResetRunOutcome();
    EXPECT_EQ(run_state::RunExitCode(), ExitCode::Success);
    run_state::ReportRunFailure(ExitCode::Success);
    EXPECT_EQ(run_state::RunExitCode(), ExitCode::Success);
    run_state::ReportRunFailure(ExitCode::ArgumentsUnreadable);
    run_state::ReportRunFailure(ExitCode::JobFailed);
    EXPECT_EQ(run_state::RunExitCode(), ExitCode::ArgumentsUnreadable);
    run_state::ResetRunOutcome();
    EXPECT_EQ(run_state::RunExitCode(), ExitCode::Success);
}

// The numbers are an interface: deployment tools and the README rely on them.
TEST(ExitCodes, EachSilentFallbackHasItsDocumentedCode) {
    // Every silent fallback maps to a fixed code and name; None is the only one that gives 0.
    const struct {
        SilentFallback fallback;
        int code;
        const char* name;
    } cases[] = {
        {SilentFallback::None, 0, "success"},
        {SilentFallback::NoDestination, 4, "destination refused"},
        {SilentFallback::JobsFailed, 2, "job failed or cancelled"},
        {SilentFallback::InstallationMissing, 3, "installation missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SilentFallbackName(c.fallback));
        EXPECT_EQ(static_cast<int>(ExitCodeOf(c.fallback)), c.code);
        EXPECT_STREQ(run_state::ExitCodeName(ExitCodeOf(c.fallback)), c.name);
    }
    EXPECT_EQ(static_cast<int>(ExitCode::ArgumentsUnreadable), 1);
    EXPECT_EQ(static_cast<int>(ExitCode::RelaunchFailed), 5);
    EXPECT_EQ(static_cast<int>(ExitCode::Crash), 6);
}

// Scans the raw line for the keyword even where a full parse would fail: a bare word, in any
// letter case, separated by spaces, commas or "=" counts, while a quoted value or a longer word
// does not, and neither does an empty line.
TEST(ExitCodes, AnUnreadableCommandLineStillNamesUnattended) {
    const struct {
        const char* line;
        bool unattended;
    } cases[] = {
        {"setup.exe BOGUS unattended", true},
        {"\"C:\\x y\\setup.exe\" SILENT,UNATTENDED \"unbalanced", true},
        {"setup.exe UNATTENDED=ON BOGUS", true},
        {"setup.exe PRODUCTNAME \"unattended\"", false},  // a quoted value is no keyword
        {"setup.exe UNATTENDEDX SILENT", false},
        {"setup.exe ===", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CommandLineNamesUnattended(c.line), c.unattended);
    }
}

// Every file and folder query fails, so applying arguments cannot pick anything up from the disk
// and uses only what the command line says.
class NoMachine final : public Machine {
public:
    bool exists(const std::string&) override { return false; }
    bool isDirectory(const std::string&) override { return false; }
    std::string currentDirectory() override { return {}; }
    bool changeDirectory(const std::string&) override { return false; }
    std::string programDirectory() override { return {}; }
    bool readFile(const std::string&, std::string&) override { return false; }
};

TEST(ExitCodes, UnattendedImpliesSilentAndInstallDirIsTheGivenProgramFolder) {
    run_state::CreateVariableTable();
    ResetOptions();
    NoMachine machine;
    // The template and slot count of the program's arguments decide which keywords parse; a null
    // last argument is passed so that no further input is read.
    const auto parse = run_state::ReadArgsText("unattended INSTALLDIR \"D:\\Titles\\Nivelmark\"", kProgramTemplate,
                                               kProgramSlotCount, nullptr);
    ASSERT_TRUE(parse);
    ApplyArguments(*parse, machine);
    EXPECT_TRUE(Options().unattended);
    EXPECT_TRUE(Options().silent);
    // An unattended run also sets silent, and INSTALLDIR is stored as the entered program folder,
    // marked as given, so later defaults cannot replace it.
    EXPECT_TRUE(Options().installDirectoryGiven);
    EXPECT_EQ(run_state::GetVariableText(run_state::kVarDstEnterAppPath), "D:\\Titles\\Nivelmark");
    EXPECT_TRUE(run_state::IsVariableGiven(run_state::kVarDstEnterAppPath));
    // Options and the variable table are global, so both are reset here, or the next test would
    // start with this run's flags and values.
    ResetOptions();
    run_state::ReleaseVariableTable();
}

}  // namespace
}  // namespace setup
