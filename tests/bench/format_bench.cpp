// The formatter on a typical protocol line, and %k expansion of a text
// that reaches its value through 20 nested references.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "setup/variables.h"
#include "support/format.h"

namespace {

void BM_FormatProtocolLine(benchmark::State& state) {
    const std::string source = "C:\\Users\\Jürgen\\Downloads\\current\\Nivelmark.exe";
    const std::string destination = "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\Nivelmark.exe";
    for (auto _ : state) {
        std::string line = support::Format("Copy %#S -> %#S: %s [%LD bytes, %D files]\n", source, destination,
                                           "no error", std::int64_t{314572800}, 2000);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_FormatProtocolLine);

void BM_ExpandTwentyNestedReferences(benchmark::State& state) {
    setup::CreateVariableTable();
    // Variable 100 + i refers to 101 + i; the last one holds the value.
    for (int i = 0; i < 20; ++i) setup::SetVariableText(100 + i, "%k" + std::to_string(101 + i) + "\\part");
    setup::SetVariableText(120, "C:\\Program Files");
    for (auto _ : state) {
        std::string text = setup::ExpandText("Install into %k100 now");
        benchmark::DoNotOptimize(text);
    }
    setup::ReleaseVariableTable();
}
BENCHMARK(BM_ExpandTwentyNestedReferences);

void BM_ExpandLongText(benchmark::State& state) {
    setup::CreateVariableTable();
    setup::SetVariableText(1, "Nivelmark");
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += "word %k1 ";
    for (auto _ : state) {
        std::string expanded = setup::ExpandText(text);
        benchmark::DoNotOptimize(expanded);
    }
    state.SetComplexityN(state.range(0));
    setup::ReleaseVariableTable();
}
BENCHMARK(BM_ExpandLongText)->RangeMultiplier(8)->Range(8, 8 << 9)->Complexity();

}  // namespace

BENCHMARK_MAIN();
