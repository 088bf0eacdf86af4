#include "setup/run.h"

#include "setup/variables.h"
#include "support/diagnostics.h"
#include "support/path_text.h"

namespace setup {
namespace {

constexpr std::size_t kMaxLoggedCommandLine = 2047;
std::uint32_t gRunIdentifier = 0;

// Where the protocol of this user lives after the run.
std::string ProtocolCopyDirectory() { return ExpandText("%k90\\Quorin\\%k89"); }

}  // namespace

std::uint32_t RunIdentifier() { return gRunIdentifier; }

void RunStart(ProtocolEnvironment& environment, const RunFacts& facts) {
    gRunIdentifier = facts.tickCount / 10;

    // A protocol already in the temporary folder is appended to; otherwise
    // the bare name is resolved against the current folder when first opened.
    std::string path = kProtocolFileName;
    const std::string temp = environment.temporaryDirectory();
    if (!temp.empty()) {
        const std::string inTemp = support::path::Join(temp, kProtocolFileName);
        if (environment.exists(inTemp)) path = inTemp;
    }
    ProtocolStart(environment, path);
    // From here on the support layer's notices are protocol lines.
    support::SetDiagnosticSink([](std::string_view text) { LogPlain(nullptr, "%s", text); });

    LogPlain(nullptr, "\f\n++++++++++++++++ Start installer 32bit [%x] ++++++++++++++++\n", gRunIdentifier);
    LogDateLine();
    LogPlain(nullptr, "\n%s\n", kVersionLine);
    LogPlain(nullptr, "CurDir: %#s\n", environment.currentDirectory());
    if (facts.commandLineKnown) {
        LogPlain(nullptr, "CLI: %s\n", std::string_view(facts.commandLine).substr(0, kMaxLoggedCommandLine));
    }
    WriteSystemInformation(facts.system);
    LogPlain(nullptr, "\n");
}

void PrepareProtocolCopy() {
    if (!VariableHasText(kVarDstEnterAppPath) || GetVariableText(kVarDstEnterAppPath).empty()) return;
    ProtocolEnvironment* env = ProtocolEnv();
    if (!env) return;
    const std::string directory = ProtocolCopyDirectory();
    env->makeDirectories(directory);
    const std::string& path = ProtocolPath();
    const std::string destination = support::path::Join(directory, support::path::FilePart(path));
    LogPlain(nullptr, "Copy Protocol to %#s\n", destination);
    SetProtocolCopy(destination, support::path::EqualsNoCase(path, destination) ? std::string() : path);
}

void RunStop() {
    LogPlain(nullptr, "\nStop installer ... ");
    LogDateLine();
    LogPlain(nullptr, "\n---------- exit [%x] ----------\n\n\n\n", gRunIdentifier);
    support::SetDiagnosticSink(nullptr);
    CopyProtocolToDestination();
}

void RunAbort() {
    LogPlain(nullptr, "\nAbort installer ... ");
    ProtocolEnvironment* env = ProtocolEnv();
    if (!env) return;
    const std::string directory = ProtocolCopyDirectory();
    env->makeDirectories(directory);
    const std::string path = ProtocolPath();
    SetProtocolCopy(support::path::Join(directory, support::path::FilePart(path)), path);
    CopyProtocolToDestination();
    SetProtocolCopy({}, {});
}

}  // namespace setup
