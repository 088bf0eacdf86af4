#!/bin/sh
# Runs every test on a fresh machine: installs what is missing, builds both
# builds, then runs ctest in each. The Windows tests run under Wine in a new
# prefix below build/win; fuzzers run NM_FUZZ_SECONDS each (default 30).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
free_kib=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ "$free_kib" -lt $((6 * 1024 * 1024)) ]; then
    echo "warning: $((free_kib / 1024)) MiB free here; the tests need about 6 GB (two Wine prefixes at a time)" >&2
fi
tools/bootstrap.sh
tools/build.sh
if [ -n "${NM_FUZZ_SECONDS:-}" ]; then
    cmake -S . -B build/host -DNM_FUZZ_SECONDS="$NM_FUZZ_SECONDS" >/dev/null
fi

# A fresh prefix for every test run.
rm -rf build/win/wineprefix build/win/e2e
export WINEPREFIX="$root/build/win/wineprefix"
. tools/wine-env.sh
nm_wine_prefix

status=0
echo "== host tests (sanitizers, fuzzers)"
ctest --test-dir build/host --output-on-failure -j 2 || status=1
echo "== Windows tests (Wine)"
ctest --test-dir build/win --output-on-failure -j 2 || status=1
wineserver -k 2>/dev/null || true
if [ $status = 0 ]; then echo "ALL TESTS PASSED"; else echo "SOME TESTS FAILED"; fi
exit $status
