#!/bin/sh
# Runs a Windows program under Wine in the project's prefix and passes its
# exit code on. Used by ctest as the cross-compiling emulator.
#   wine-run.sh [--prefix DIR] program.exe [arguments...]
set -eu
if [ "${1:-}" = "--prefix" ]; then
    : "${WINEPREFIX:=$2}"
    shift 2
fi
: "${WINEPREFIX:?set WINEPREFIX or pass --prefix}"
export WINEPREFIX
. "$(dirname "$0")/wine-env.sh"
nm_wine_prefix
exec wine "$@"
