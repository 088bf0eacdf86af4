// Copies a directory tree with the copy job and prints how long the job
// took; tools/bench/copy_tree_bench.sh runs it under Wine beside xcopy.
//   copy_tree_bench.exe <source> <destination> <flags in hex> [<protocol file>]
// Without a protocol file the protocol is dropped, which shows what writing
// it costs.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "jobs/copy_job.h"
#include "setup/protocol.h"
#include "setup/variables.h"
#include "setup/win32/protocol_environment.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: copy_tree_bench <source> <destination> <flags in hex> [<protocol file>]\n");
        return 2;
    }
    setup::win32::WindowsProtocolEnvironment environment;
    setup::ProtocolStart(environment, argc == 5 ? argv[4] : "");
    setup::CreateVariableTable();
    setup::SetVariableNumber(setup::kVarDoModify, 1);
    setup::SetVariableText(setup::kVarProductName, "NmBenchCopy");
    setup::SetVariableText(setup::kVarPathVersion, "9.9");

    const auto flags = static_cast<jobs::CopyFlags>(std::strtoul(argv[3], nullptr, 16));
    jobs::T_CopyJob job("Copy Files", argv[1], argv[2], flags, "", 100);
    jobs::T_SilentProgress progress;
    const auto start = std::chrono::steady_clock::now();
    const bool result = job.Execute(progress);
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);

    setup::ReleaseVariableTable();
    setup::ProtocolShutdown();
    std::printf("%s %.1f ms\n", result ? "ok" : "failed", elapsed.count());
    return result ? 0 : 1;
}
