// matchWildcard on the copy jobs' most common pattern, over names like the
// ones a package tree holds.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/wildcard.h"

namespace {

// A linear congruential step from a fixed seed makes the same names on every run: a fixed prefix,
// 4 to 27 copies of one letter, the index, and one of eight endings, among them an uppercase
// ".DLL", a near miss ".dlll" and none at all.
std::vector<std::string> MakeNames(std::size_t count) {
    static const char* const kExtensions[] = {".exe", ".dll", ".DLL", ".manifest", ".png", ".dlll", ".txt", ""};
    std::vector<std::string> names;
    names.reserve(count);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        std::string name = "Nivelmark-";
        name.append(4 + (state >> 16) % 24, static_cast<char>('a' + (state >> 8) % 26));
        name += std::to_string(i);
        name += kExtensions[(state >> 24) % 8];
        names.push_back(std::move(name));
    }
    return names;
}

void BM_ExeOrDll(benchmark::State& state) {
    const std::vector<std::string> names = MakeNames(100000);
    std::size_t fits = 0;
    for (auto _ : state) {
        // fits sums the matches so that the calls have a use; it is passed to DoNotOptimize only
        // after all passes.
        for (const std::string& name : names) fits += support::matchWildcard("*.exe;*.dll", name);
    }
    benchmark::DoNotOptimize(fits);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_ExeOrDll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
