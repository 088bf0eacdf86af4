#!/bin/bash
# Renders every page of every mode of the wizard into docs/screenshots/,
# in English, and the install's pages in German too: each page is opened
# straight with PAGE in a dry run (an update, extra pack and uninstall over
# a silent install of the sample package; their error pages before it),
# under Xvfb, and its window is saved as PNG. Not part of the tests; run it
# again when pages change, and commit the images.
#   tools/screenshots.sh [--build DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/win"
[ "${1:-}" != --build ] || build=$(cd "$2" && pwd)
out="$root/docs/screenshots"
work="$root/build/screenshots"
probe_exe="$build/tests/gui/probe.exe"
[ -f "$build/nivelmark-setup.exe" ] && [ -f "$probe_exe" ] \
    || { echo "no setup or probe in $build: run tools/build.sh" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work" "$out"
export WINEPREFIX="$work/prefix"
. "$root/tools/wine-env.sh"
nm_wine_prefix
nm_display_dir=$work
. "$root/tests/gui/lib_display.sh"
cleanup() {
    timeout 30 wineserver -k 2>/dev/null || true
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
start_display 1024x768x24

drive_c="$WINEPREFIX/drive_c"
pkg="$drive_c/pkg"
sh "$root/tools/make-sample-package.sh" "$build" "$pkg" >/dev/null
# Two host editors, so that the plug-in page has boxes to show.
pf="$drive_c/Program Files (x86)"
mkdir -p "$pf/Adobe/Adobe After Effects CC/Support Files/Plug-ins" "$pf/Adobe/Adobe After Effects CC/Support Files/Presets" \
    "$pf/Sony/Vegas Pro 11.0/OFX Video Plug-Ins"
for fixture in after-effects sony-vegas; do
    timeout 60 wine reg import "$(winepath -w "$root/tests/fixtures/hosts/$fixture.reg")" /reg:32 >/dev/null 2>&1
done
timeout 60 wineserver -w

probe() { timeout 30 wine "$probe_exe" "$@"; }

# shot NAME PAGE ARGUMENTS...: the page PAGE of a dry run with the
# arguments given, saved as NAME.png; Escape then ends the run.
shot() {
    name=$1
    shown_page=$2
    shift 2
    rm -f "$pkg/nivelmark-protocol.txt"
    (cd "$pkg" && exec timeout 120 wine nivelmark-setup.exe DRY ALLPLUGS PAGE "$shown_page" "$@") >/dev/null 2>&1 &
    run=$!
    for _ in $(seq 150); do
        grep -a -q "^View Page #$shown_page" "$pkg/nivelmark-protocol.txt" 2>/dev/null && break
        sleep 0.2
    done
    probe wait class:quorinMainWindow 30 || { echo "page $shown_page of $name did not show" >&2; exit 1; }
    xid=$(probe xid class:quorinMainWindow)
    sleep 0.5
    xwd -id "$xid" -display "$DISPLAY" 2>/dev/null | convert xwd:- "$out/$name.png"
    timeout 20 xdotool windowfocus --sync "$xid" key Escape
    wait "$run" || true
    timeout 60 wineserver -w
    echo "$out/$name.png"
}

# Without an installation: the update's and the extra pack's notices.
extra_pack=(EXTRAPACK ExtraPackMinVer 4.0 ExtraPackMaxVer 4.0 ExtraPackName ExtraTitles)
shot update-17-welcome-without-installation 17 UPDATE
shot update-15-no-installation 15 UPDATE
shot extrapack-18-welcome-without-installation 18 "${extra_pack[@]}"
shot extrapack-16-no-installation 16 "${extra_pack[@]}"

# The install, in English and in German.
for page in 1:welcome 8:agreement 9:destination 13:plugins 10:ready 5:finish; do
    shot "install-${page%%:*}-${page#*:}" "${page%%:*}" LAGID 44
    shot "install-${page%%:*}-${page#*:}-de" "${page%%:*}" LAGID 49
done

# Over an installation: the update, the extra pack and the uninstall.
(cd "$pkg" && timeout 300 wine nivelmark-setup.exe SILENT) >/dev/null 2>&1
timeout 60 wineserver -w
for page in 3:welcome 8:agreement 13:plugins 12:ready 7:finish; do
    shot "update-${page%%:*}-${page#*:}" "${page%%:*}" UPDATE
done
for page in 19:welcome 8:agreement 13:plugins 21:ready 20:finish; do
    shot "extrapack-${page%%:*}-${page#*:}" "${page%%:*}" "${extra_pack[@]}"
done
for page in 2:welcome 11:ready 6:finish; do
    shot "uninstall-${page%%:*}-${page#*:}" "${page%%:*}" UNINSTALL
done
