#!/bin/sh
# Builds both builds: build/win (the executable and its tests, MinGW i686)
# and build/host (platform-free modules with sanitizers, fuzzers, benchmarks).
# Does not install packages; run tools/bootstrap.sh first on a new machine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)

if [ ! -f build/win/build.ninja ]; then
    cmake -S . -B build/win -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake >/dev/null
fi
cmake --build build/win -j "$jobs"

if [ "${NM_SKIP_HOST:-0}" != 1 ]; then
    if [ ! -f build/host/build.ninja ]; then
        CC=clang CXX=clang++ cmake -S . -B build/host -G Ninja \
            -DCMAKE_BUILD_TYPE=Debug >/dev/null
    fi
    cmake --build build/host -j "$jobs"
fi
echo "built: build/win/nivelmark-setup.exe"
