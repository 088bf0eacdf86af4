#!/bin/sh
# Runs the host benchmarks (Release build of its own, no sanitizers) and
# prints their figures.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ ! -f build/bench/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DNM_FUZZERS=OFF -DNM_SANITIZE=OFF >/dev/null
fi
cmake --build build/bench -j "$(nproc)" >/dev/null
for bench in build/bench/tests/bench/*_bench; do
    echo "== $(basename "$bench")"
    "$bench" --benchmark_min_time=0.2
done
