// The formatter on a typical protocol line, and %k expansion of a text
// that reaches its value through 20 nested references.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "run_state/variables.h"
#include "support/format.h"

namespace {

void BM_FormatProtocolLine(benchmark::State& state) {
    const std::string source = "C:\\Users\\Jürgen\\Downloads\\current\\Nivelmark.exe";
    const std::string destination = "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\Nivelmark.exe";
    // Each pass builds a fresh string from two long paths, a short text and two numbers;
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) {
        std::string line = support::Format("Copy %#S -> %#S: %s [%LD bytes, %D files]\n", source, destination,
                                           "no error", std::int64_t{314572800}, 2000);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_FormatProtocolLine);

void BM_ExpandTwentyNestedReferences(benchmark::State& state) {
    // Each benchmark makes its own variable table and releases it after the timing loop, so
    // building the table is not timed.
    run_state::CreateVariableTable();
    // Variable 100 + i refers to 101 + i; the last one holds the value.
    for (int i = 0; i < 20; ++i) run_state::SetVariableText(100 + i, "%k" + std::to_string(101 + i) + "\\part");
    run_state::SetVariableText(120, "C:\\Program Files");
    for (auto _ : state) {
        // One call walks the whole chain from variable 100 down to 120, with "\part" added at each
        // of the 20 levels.
        std::string text = run_state::ExpandText("Install into %k100 now");
        benchmark::DoNotOptimize(text);
    }
    run_state::ReleaseVariableTable();
}
BENCHMARK(BM_ExpandTwentyNestedReferences);

void BM_ExpandLongText(benchmark::State& state) {
    run_state::CreateVariableTable();
    run_state::SetVariableText(1, "Nivelmark");
    std::string text;
    // Each repetition adds 9 characters; the ranges give 8, 64, 512 and 4096 repetitions, the last
    // a text of 36,864 characters with 4096 references.
    for (int i = 0; i < state.range(0); ++i) text += "word %k1 ";
    for (auto _ : state) {
        std::string expanded = run_state::ExpandText(text);
        benchmark::DoNotOptimize(expanded);
    }
    // Complexity() fits the measured times against this N, the count of references, to show how
    // expansion time grows with the length of the text.
    state.SetComplexityN(state.range(0));
    run_state::ReleaseVariableTable();
}
BENCHMARK(BM_ExpandLongText)->RangeMultiplier(8)->Range(8, 8 << 9)->Complexity();

}  // namespace

BENCHMARK_MAIN();
