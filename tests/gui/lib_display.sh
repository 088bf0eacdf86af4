# Xvfb on a free display (-displayfd) for the scripts that show windows,
# and screenshots of it. Its files (the display number, Xvfb's log, the
# screenshots) go to the folder $nm_display_dir.
nm_xvfb_pid=
stop_display() {
    if [ -n "$nm_xvfb_pid" ]; then
        kill "$nm_xvfb_pid" 2>/dev/null || true
        wait "$nm_xvfb_pid" 2>/dev/null || true
    fi
    nm_xvfb_pid=
}

# Starts Xvfb with the screen given (e.g. 1024x768x24) and sets DISPLAY.
start_display() {
    rm -f "$nm_display_dir/display"
    exec 5>"$nm_display_dir/display"
    Xvfb -displayfd 5 -screen 0 "$1" -nolisten tcp >"$nm_display_dir/xvfb.log" 2>&1 &
    nm_xvfb_pid=$!
    exec 5>&-
    for _ in $(seq 50); do
        [ -s "$nm_display_dir/display" ] && break
        sleep 0.1
    done
    [ -s "$nm_display_dir/display" ] || { echo "FAIL: Xvfb gave no display" >&2; cat "$nm_display_dir/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(cat "$nm_display_dir/display")"
}

screenshot() {
    xwd -root -display "$DISPLAY" 2>/dev/null | convert xwd:- "$nm_display_dir/$1.png" 2>/dev/null || true
}
