// Copies a directory tree with the copy job and prints how long the job
// took; tools/bench/copy_tree_bench.sh runs it under Wine beside xcopy.
//   copy_tree_bench.exe <source> <destination> <flags in hex> [<protocol file>]
// Without a protocol file the protocol is dropped, which shows what writing
// it costs. What one protocol entry costs alone (each opens, writes and
// closes the file) is timed by
//   copy_tree_bench.exe --entries <count> <protocol file>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "jobs/copy_job.h"
#include "run_state/protocol.h"
#include "run_state/variables.h"
#include "run_state/win32/protocol_environment.h"

namespace {

double Milliseconds(const std::function<bool()>& work, bool& result) {
    const auto start = std::chrono::steady_clock::now();
    result = work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const bool entries = argc == 4 && std::strcmp(argv[1], "--entries") == 0;
    if (!entries && (argc < 4 || argc > 5)) {
        std::fprintf(stderr,
                     "usage: copy_tree_bench <source> <destination> <flags in hex> [<protocol file>]\n"
                     "       copy_tree_bench --entries <count> <protocol file>\n");
        return 2;
    }
    run_state::win32::WindowsProtocolEnvironment environment;
    run_state::ProtocolStart(environment, entries ? argv[3] : argc == 5 ? argv[4] : "");
    run_state::CreateVariableTable();
    run_state::SetVariableNumber(run_state::kVarDoModify, 1);

    bool result = false;
    double elapsed = 0;
    if (entries) {
        const int count = std::atoi(argv[2]);
        elapsed = Milliseconds(
            [count] {
                for (int i = 0; i < count; ++i) run_state::LogPlain(nullptr, "Copy file%04d.dll\n", i);
                return true;
            },
            result);
    } else {
        const auto flags = static_cast<jobs::CopyFlags>(std::strtoul(argv[3], nullptr, 16));
        jobs::T_CopyJob job("Copy Files", argv[1], argv[2], flags, "", 100);
        jobs::T_SilentProgress progress;
        elapsed = Milliseconds([&] { return job.Execute(progress); }, result);
    }
    run_state::ReleaseVariableTable();
    run_state::ProtocolShutdown();
    std::printf("%s %.1f ms\n", result ? "ok" : "failed", elapsed);
    return result ? 0 : 1;
}
