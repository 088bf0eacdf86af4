#!/bin/bash
# Times the install of a package of 2,000 small files through the pages
# against the silent install of the same package, side by side in one
# prefix (each install followed by a silent uninstall): through the pages
# from the press of the ready page's Next ("User button [2]") to the finish
# page ("View Page #5"), silently from "Begin processing" to the end of the
# process (its protocol moves away right after its last job). A tracer
# timestamps each protocol line as it appears (every 10 ms).
# Not a test; prints each run and the medians.
#   tools/bench/wizard_bench.sh [--runs N] [--build DIR]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/win"
runs=3
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift ;;
        --build) build=$(cd "$2" && pwd); shift ;;
        *) echo "usage: $0 [--runs N] [--build DIR]" >&2; exit 2 ;;
    esac
    shift
done
probe_exe="$build/tests/gui/probe.exe"
[ -f "$build/nivelmark-setup.exe" ] && [ -f "$probe_exe" ] || { echo "no setup or probe in $build: run tools/build.sh" >&2; exit 1; }

work="$root/build/wizardbench"
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/prefix"
. "$root/tools/wine-env.sh"
nm_wine_prefix
nm_display_dir=$work
. "$root/tests/gui/lib_display.sh"
tracer=
cleanup() {
    [ -z "$tracer" ] || kill "$tracer" 2>/dev/null || true
    timeout 30 wineserver -k 2>/dev/null || true
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
start_display 1024x768x24
# Xvfb has no window manager: Wine would wait up to 2 s for one to confirm
# that the progress window is gone. Windows it does not hand to a manager
# are destroyed at once, as on Windows.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
timeout 60 wineserver -w

pkg="$WINEPREFIX/drive_c/pkg"
sh "$root/tools/make-sample-package.sh" "$build" "$pkg" >/dev/null
python3 - "$pkg/current/benchdata" <<'PY'
import os, random, sys
rng = random.Random(20261213)
for i in range(2000):
    path = os.path.join(sys.argv[1], 'part%d' % (i % 4 + 1), 'clip%04d.dat' % i)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(rng.randbytes(rng.randint(1024, 65536)))
PY
protocol="$pkg/nivelmark-protocol.txt"
probe() { timeout 30 wine "$probe_exe" "$@"; }

# Timestamps every new line of the protocol into FILE while it runs.
start_tracer() {
    python3 - "$protocol" "$1" <<'PY' &
import sys, time
source, out = sys.argv[1], open(sys.argv[2], 'w', buffering=1)
done = 0
while True:
    try:
        with open(source, 'rb') as f:
            f.seek(done)
            data = f.read()
    except OSError:
        data = b''
    complete = data[:data.rfind(b'\n') + 1]
    if complete:
        now = time.time()
        for line in complete.split(b'\n')[:-1]:
            out.write('%.3f %s\n' % (now, line.decode('utf-8', 'replace').rstrip('\r')))
        done += len(complete)
    time.sleep(0.01)
PY
    tracer=$!
}
stop_tracer() { kill "$tracer" 2>/dev/null || true; wait "$tracer" 2>/dev/null || true; tracer=; }

# Seconds between the first line matching FROM and the first after it
# matching TO in a trace.
span() {
    awk -v from="$2" -v to="$3" '!a && $0 ~ from { a = $1; next } a && $0 ~ to { printf "%.2f", $1 - a; exit }' "$1"
}

uninstall() {
    command=$(timeout 60 wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' \
        /v UninstallString /reg:32 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    printf '%s silent\r\n' "$command" > "$WINEPREFIX/drive_c/u.bat"
    (cd "$WINEPREFIX/drive_c" && timeout 300 wine cmd /c 'C:\u.bat') >/dev/null 2>&1
    timeout 120 wineserver -w
}

for run in $(seq "$runs"); do
    rm -f "$protocol"
    start_tracer "$work/silent-$run.txt"
    (cd "$pkg" && timeout 600 wine nivelmark-setup.exe SILENT LAGID 44) >/dev/null 2>&1
    # The silent run moves its protocol away at once after its last job,
    # often before the tracer sees the last lines: its end is the end of
    # its process.
    ended=$(date +%s.%N)
    timeout 120 wineserver -w
    stop_tracer
    silent=$(awk -v end="$ended" '/^[0-9.]+ Begin processing/ { printf "%.2f", end - $1; exit }' "$work/silent-$run.txt")
    uninstall

    rm -f "$protocol"
    start_tracer "$work/pages-$run.txt"
    (cd "$pkg" && exec timeout 600 wine nivelmark-setup.exe LAGID 44) >/dev/null 2>&1 &
    setup=$!
    # Welcome, agreement and destination page to the ready page.
    for step in '1|Next >>' '8|I accept the terms of this License Agreement' '9|Next >>'; do
        for _ in $(seq 300); do grep -a -q "^View Page #${step%%|*}" "$protocol" 2>/dev/null && break; sleep 0.1; done
        probe wait class:quorinMainWindow 30
        probe list class:quorinMainWindow >/dev/null
        probe press class:quorinMainWindow "${step#*|}"
    done
    for _ in $(seq 300); do grep -a -q '^View Page #10' "$protocol" 2>/dev/null && break; sleep 0.1; done
    probe list class:quorinMainWindow >/dev/null
    probe press class:quorinMainWindow Install
    for _ in $(seq 6000); do grep -a -q '^View Page #5' "$protocol" 2>/dev/null && break; sleep 0.1; done
    xid=$(probe xid class:quorinMainWindow)
    timeout 20 xdotool windowfocus --sync "$xid" key Escape
    wait "$setup" || true
    timeout 120 wineserver -w
    sleep 0.2
    stop_tracer
    pages=$(span "$work/pages-$run.txt" '^[0-9.]+ User button \[2\] "Install"' '^[0-9.]+ View Page #5')
    processing=$(span "$work/pages-$run.txt" '^[0-9.]+ Begin processing' '^[0-9.]+ End processing jobs')
    uninstall
    echo "run $run: silent $silent s (Begin processing to the process's end); pages $pages s (ready page's Next to finish page), of which processing $processing s"
    echo "$silent $pages $processing" >>"$work/results.txt"
done
sort -n -k1 "$work/results.txt" | awk '{ s[NR] = $1 } END { print s[int((NR + 1) / 2)] }' >"$work/silent.median"
sort -n -k2 "$work/results.txt" | awk '{ p[NR] = $2 } END { print p[int((NR + 1) / 2)] }' >"$work/pages.median"
awk -v s="$(cat "$work/silent.median")" -v p="$(cat "$work/pages.median")" \
    'BEGIN { printf "median: silent %.2f s, pages %.2f s, pages/silent %.3f (%+.1f %%)\n", s, p, p / s, (p / s - 1) * 100 }'
