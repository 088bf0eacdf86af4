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

nm_display_dir=$nm_work
. "$nm_source/tests/gui/lib_display.sh"
nm_finish() {
    status=$?
    wineserver -k 2>/dev/null || true
    stop_display
    [ $status = 0 ] && rm -rf "$nm_work"
    return 0
}
trap nm_finish EXIT

# Wine's DPI for the prefix (takes effect for the programs started next).
set_dpi() {
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    wineserver -w
}

fail() {
    screenshot failure
    echo "FAIL: $*; screenshot and logs in $nm_work" >&2
    exit 1
}
