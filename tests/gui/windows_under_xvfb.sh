#!/bin/bash
# The window tests of win32_tests (Toolkit*, Gallery*, ProgressWindow*,
# ProcessJobsWithWindow* and FileDialogs*) on a display of their own: once as Wine comes, once
# without the theme library, and once at 192 DPI on an 800 × 600 screen.
#   windows_under_xvfb.sh WIN32_TESTS_EXE WORK_DIR SOURCE_DIR
tests_exe=$1
nm_work=$2/toolkit_windows
nm_source=$3
. "$(dirname "$0")/lib_xvfb.sh"

# One run of the tests; a skipped test (no display) fails the run too.
run_windows() {
    name=$1
    shift
    echo "== $name"
    if ! timeout 300 env "$@" wine "$tests_exe" --gtest_filter='Toolkit*:Gallery*:ProcessJobsWithWindow*:ProgressWindow*:FileDialogs*' >"$nm_work/$name.log" 2>&1 ||
        grep -q "SKIPPED \[" "$nm_work/$name.log"; then
        cat "$nm_work/$name.log"
        fail "the window tests ($name) failed"
    fi
    grep -E "^\[  (PASSED|FAILED) " "$nm_work/$name.log"
}

start_display 1024x768x24
run_windows themed WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
run_windows classic WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uxtheme=d"
stop_display

set_dpi 192
start_display 800x600x24
run_windows dpi192 WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
