#include "setup/run.h"

#include "run_state/run_outcome.h"
#include "run_state/variables.h"
#include "support/diagnostics.h"
#include "support/path_text.h"

namespace setup {
namespace {

constexpr std::size_t kMaxLoggedCommandLine = 2047;
std::uint32_t gRunIdentifier = 0;

// Where the protocol of this user lives after the run.
std::string ProtocolCopyDirectory() { return run_state::ExpandText("%k90\\Quorin\\%k89"); }

}  // namespace

std::uint32_t RunIdentifier() { return gRunIdentifier; }

void RunStart(run_state::ProtocolEnvironment& environment, const RunFacts& facts) {
    gRunIdentifier = facts.tickCount / 10;

    // A protocol already in the temporary folder is appended to; otherwise
    // the bare name is resolved against the current folder when first opened.
    std::string path = kProtocolFileName;
    const std::string temp = environment.temporaryDirectory();
    if (!temp.empty()) {
        const std::string inTemp = support::path::Join(temp, kProtocolFileName);
        if (environment.exists(inTemp)) path = inTemp;
    }
    run_state::ProtocolStart(environment, path);
    // From here on the support layer's notices are protocol lines.
    support::SetDiagnosticSink([](std::string_view text) { run_state::LogPlain(nullptr, "%s", text); });

    run_state::LogPlain(nullptr, "\f\n++++++++++++++++ Start installer 32bit [%x] ++++++++++++++++\n", gRunIdentifier);
    run_state::LogDateLine();
    run_state::LogPlain(nullptr, "\n%s\n", kVersionLine);
    run_state::LogPlain(nullptr, "CurDir: %#s\n", environment.currentDirectory());
    if (facts.commandLineKnown) {
        run_state::LogPlain(nullptr, "CLI: %s\n", std::string_view(facts.commandLine).substr(0, kMaxLoggedCommandLine));
    }
    WriteSystemInformation(facts.system);
    run_state::LogPlain(nullptr, "\n");
}

void PrepareProtocolCopy() {
    if (!run_state::VariableHasText(run_state::kVarDstEnterAppPath) ||
        run_state::GetVariableText(run_state::kVarDstEnterAppPath).empty())
        return;
    run_state::ProtocolEnvironment* env = run_state::ProtocolEnv();
    if (!env) return;
    const std::string directory = ProtocolCopyDirectory();
    env->makeDirectories(directory);
    const std::string& path = run_state::ProtocolPath();
    const std::string destination = support::path::Join(directory, support::path::FilePart(path));
    run_state::LogPlain(nullptr, "Copy Protocol to %#s\n", destination);
    run_state::SetProtocolCopy(destination, support::path::EqualsNoCase(path, destination) ? std::string() : path);
}

void RunStop() {
    const run_state::ExitCode code = run_state::RunExitCode();
    if (code != run_state::ExitCode::Success)
        run_state::LogError("", "Exit code %d: %s\n", static_cast<int>(code), run_state::ExitCodeName(code));
    run_state::LogPlain(nullptr, "\nStop installer ... ");
    run_state::LogDateLine();
    run_state::LogPlain(nullptr, "\n---------- exit [%x] ----------\n\n\n\n", gRunIdentifier);
    support::SetDiagnosticSink(nullptr);
    run_state::CopyProtocolToDestination();
}

// The protocol goes beside the user's application data in any case, once,
// with the report and the stop lines in it: a second copy would replace
// the first and lose the report.
void RunAbort() {
    run_state::LogPlain(nullptr, "\nAbort installer ... ");
    run_state::ReportRunFailure(run_state::ExitCode::Crash);
    if (run_state::ProtocolEnvironment* env = run_state::ProtocolEnv()) {
        const std::string directory = ProtocolCopyDirectory();
        env->makeDirectories(directory);
        const std::string path = run_state::ProtocolPath();
        run_state::SetProtocolCopy(support::path::Join(directory, support::path::FilePart(path)), path);
    }
    RunStop();
}

}  // namespace setup
