#!/bin/bash
# The toolkit's window tests on a display of their own: Xvfb on a free
# display (-displayfd), in a Wine prefix of their own, once as Wine comes,
# once without the theme library, and once at 192 DPI on an 800 × 600
# screen. A failed run keeps a screenshot and the prefix in the work folder.
#   windows_under_xvfb.sh WIN32_TESTS_EXE WORK_DIR SOURCE_DIR
set -eEu
tests_exe=$1
work=$2/toolkit_windows
source_dir=$3
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix"
. "$source_dir/tools/wine-env.sh"
nm_wine_prefix

xvfb_pid=
stop_display() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    xvfb_pid=
}
finish() {
    status=$?
    stop_display
    if [ $status = 0 ]; then
        wineserver -k 2>/dev/null || true
        rm -rf "$work"
    fi
}
trap finish EXIT

# Starts Xvfb with the screen size given and sets DISPLAY.
start_display() {
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 5>&-
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "FAIL: Xvfb gave no display" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
}

set_dpi() {
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    wineserver -w
}

# One run of the window tests; on failure a screenshot of the display.
run_windows() {
    name=$1
    shift
    echo "== $name"
    if ! timeout 300 env "$@" wine "$tests_exe" --gtest_filter='Toolkit*:Gallery*' \
        >"$work/$name.log" 2>&1 || grep -q "SKIPPED \[" "$work/$name.log"; then
        xwd -root -display "$DISPLAY" 2>/dev/null | convert xwd:- "$work/$name.png" 2>/dev/null || true
        cat "$work/$name.log"
        echo "FAIL: the window tests ($name) failed; screenshot in $work/$name.png" >&2
        exit 1
    fi
    grep -E "^\[  (PASSED|FAILED) " "$work/$name.log"
}

start_display 1024x768x24
run_windows themed WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
run_windows classic WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uxtheme=d"
stop_display

set_dpi 192
start_display 800x600x24
run_windows dpi192 WINEDLLOVERRIDES="$WINEDLLOVERRIDES"
