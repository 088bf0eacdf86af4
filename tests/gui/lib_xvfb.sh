# Shared by the window tests: a work folder and a Wine prefix of their own,
# and Xvfb on a free display (-displayfd). Sourced with $nm_work set; a
# passed test removes its work folder, a failed one keeps it (prefix, logs,
# screenshots) for a look.
set -eEu
rm -rf "$nm_work"
mkdir -p "$nm_work"
export WINEPREFIX="$nm_work/prefix"
. "$nm_source/tools/wine-env.sh"
nm_wine_prefix

nm_xvfb_pid=
stop_display() {
    if [ -n "$nm_xvfb_pid" ]; then
        kill "$nm_xvfb_pid" 2>/dev/null || true
        wait "$nm_xvfb_pid" 2>/dev/null || true
    fi
    nm_xvfb_pid=
}
nm_finish() {
    status=$?
    wineserver -k 2>/dev/null || true
    stop_display
    [ $status = 0 ] && rm -rf "$nm_work"
    return 0
}
trap nm_finish EXIT

# Starts Xvfb with the screen given (e.g. 1024x768x24) and sets DISPLAY.
start_display() {
    rm -f "$nm_work/display"
    exec 5>"$nm_work/display"
    Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp >"$nm_work/xvfb.log" 2>&1 &
    nm_xvfb_pid=$!
    exec 5>&-
    for _ in $(seq 50); do
        [ -s "$nm_work/display" ] && break
        sleep 0.1
    done
    [ -s "$nm_work/display" ] || { echo "FAIL: Xvfb gave no display" >&2; cat "$nm_work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(cat "$nm_work/display")"
}

# Wine's DPI for the prefix (takes effect for the programs started next).
set_dpi() {
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    wineserver -w
}

screenshot() {
    xwd -root -display "$DISPLAY" 2>/dev/null | convert xwd:- "$nm_work/$1.png" 2>/dev/null || true
}

fail() {
    screenshot failure
    echo "FAIL: $*; screenshot and logs in $nm_work" >&2
    exit 1
}
