#!/bin/sh
# Times a silent install and uninstall of Nivelmark against two yardsticks,
# xcopy of the same files and an NSIS installer of them, for two payloads:
# many small files and a few large ones. Every measurement runs in a fresh
# copy of one Wine prefix and gives two times: the whole run (the operation
# and `wineserver -w`, Wine's own start-up and the shutdown of its services
# included) and the span of the measured program's processes (from the
# first start to the last end, sampled every 10 ms), which is what a
# Windows machine pays. The table shows medians and spreads of the runs.
# Every measurement starts from the same memory: in this virtual machine a
# program that writes into pages the machine has not touched for a while
# pays several times what one that reuses pages freed a moment ago pays
# (400 MiB: 1.4 s against 0.3 s), and which of the two a run got depended
# on what ran before it. So a scratch file of 1 GiB is written and deleted
# before each timed operation, and every system writes into freed pages.
# The floor is our install and uninstall of the sample package without the
# payload: the program's start, the product's other jobs and the
# uninstaller's relaunch, which no copy speed can take away; the table
# shows what our runs take beyond it.
#   tools/bench/install_bench.sh [--keep] [--runs N] [--payload small|large]
#                                [--build DIR]... [--setup-args "KEYWORD VALUE ..."]
# --build takes the setup program and the sample programs from another
# Windows build than build/win; given more than once, the builds are timed
# side by side in each run, named by their folders (to compare a change
# with what it changes). --setup-args adds arguments to our install (to try
# an option). --keep leaves prefixes, payloads, packages and installers in
# build/installbench. The table, the single times, the protocols of our
# runs and the timing of their steps (steps-*.txt) stay in
# build/installbench/results, until the next run.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
work="$root/build/installbench"
builds=""
keep=0
runs=3
payloads="small large"
setup_args=""
while [ $# -gt 0 ]; do
    case $1 in
        --keep) keep=1 ;;
        --runs) runs=$2; shift ;;
        --payload) payloads=$2; shift ;;
        --build) builds="$builds $(cd "$2" && pwd)"; shift ;;
        --setup-args) setup_args=$2; shift ;;
        *)
            echo "usage: $0 [--keep] [--runs N] [--payload small|large] [--build DIR] [--setup-args ARGS]" >&2
            exit 2
            ;;
    esac
    shift
done

if [ -z "$builds" ]; then
    builds="$root/build/win"
    [ -f "$builds/nivelmark-setup.exe" ] || NM_SKIP_HOST=1 "$root/tools/build.sh"
fi
for build in $builds; do
    [ -f "$build/nivelmark-setup.exe" ] || { echo "no $build/nivelmark-setup.exe" >&2; exit 1; }
done
# Our system's name in the table: "ours", or "ours-<build folder>" for each
# of several builds.
ours_name() {
    case $builds in
        *" "*) echo "ours-$(basename "$1")" ;;
        *) echo ours ;;
    esac
}
command -v makensis >/dev/null || { echo "no makensis: run tools/bootstrap.sh" >&2; exit 1; }

. "$root/tools/wine-env.sh"
results="$work/results"
rm -rf "$results"
mkdir -p "$results" "$work/cwd"
times="$results/times.txt"
log="$results/wine-output.txt"
: >"$times"

tracer=""
spanner=""
cleanup() {
    [ -z "$tracer" ] || kill "$tracer" 2>/dev/null || true
    [ -z "$spanner" ] || kill "$spanner" 2>/dev/null || true
    [ "$keep" = 1 ] || rm -rf "$work"/payload-* "$work"/package-* "$work"/nsis-* "$work"/prefix-* "$work/cwd"
    rm -rf "$work/template" "$work/template.lock"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

say() { echo "$*" >&2; }

# Fills DIR/benchdata with the payload: deterministic sizes and bytes from a
# seeded generator, so every run copies the same thing. The bytes do not
# compress, as video data would not.
make_payload() {
    python3 - "$1" "$2" <<'PY'
import os, random, sys
kind, out = sys.argv[1:3]
rng = random.Random(20261213)
if kind == 'small':
    files = [('part%d/clip%04d.dat' % (i % 4 + 1, i), rng.randint(1024, 65536)) for i in range(2000)]
else:
    files = [('media%02d.dat' % i, 20 * 1024 * 1024) for i in range(20)]
for name, size in files:
    path = os.path.join(out, 'benchdata', name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(rng.randbytes(size))
PY
}

# A fresh prefix for one measurement: a copy of one prefix made at the
# start, settled before any timing (a copy costs less than a start of Wine
# in a new prefix, and every measurement starts from the same machine).
fresh_prefix() {
    if [ ! -f "$work/template/system.reg" ]; then
        WINEPREFIX="$work/template" nm_wine_prefix
    fi
    export WINEPREFIX="$work/prefix-$1"
    rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
    cp -a "$work/template" "$WINEPREFIX"
    wine cmd /c exit >/dev/null 2>&1
    wineserver -w
    drive_c="$WINEPREFIX/drive_c"
}

drop_prefix() {
    [ "$keep" = 1 ] || rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
}

# Watches the processes of the prefix that Wine did not start for itself
# (its services) and, when stopped, writes the time from the first start
# of one to the last end of one: the span of the measured program, its
# relaunched copies included. Processes older than the watch are ignored;
# a new process is looked at until it runs a Windows program.
start_spanner() {
    rm -f "$1" "$1.ready"
    python3 - "$1" "$WINEPREFIX" <<'PY' &
import os, re, signal, sys, time
out, prefix = sys.argv[1], sys.argv[2].encode()
services = {b'services.exe', b'winedevice.exe', b'plugplay.exe', b'svchost.exe', b'explorer.exe', b'rpcss.exe',
            b'conhost.exe', b'start.exe', b'wineboot.exe', b'winemenubuilder.exe', b'tabtip.exe'}
settled, watched = set(), {}
def stop(*_):
    with open(out, 'w') as f:
        if not watched:
            f.write('0\n')
        else:
            first = min(seen[0] for seen in watched.values())
            last = max(seen[2] for seen in watched.values())
            f.write('%.3f\n' % (last - first + 0.01))
            for pid, (start, name, end) in sorted(watched.items(), key=lambda item: item[1][0]):
                f.write('%s %s %.3f-%.3f\n' % (pid, name.decode(errors='replace'), start - first, end - first))
    # At once: an exception raised in a signal handler can be caught by the loop.
    os._exit(0)
signal.signal(signal.SIGTERM, stop)
old = {name for name in os.listdir('/proc') if name.isdigit()}
open(out + '.ready', 'w').close()
while True:
    now = time.time()
    for pid in os.listdir('/proc'):
        if pid in watched:
            try:
                # A process that ended but was not yet collected counts as ended.
                if open('/proc/%s/stat' % pid, 'rb').read().rsplit(b')', 1)[1].split()[0] != b'Z':
                    watched[pid][2] = now
            except (OSError, IndexError):
                pass
        if not pid.isdigit() or pid in old or pid in settled:
            continue
        try:
            program = open('/proc/%s/cmdline' % pid, 'rb').read().split(b'\0')[0]
            name = re.split(rb'[\\/]', program)[-1].lower()
            if not name.endswith(b'.exe'):
                continue
            environment = open('/proc/%s/environ' % pid, 'rb').read().split(b'\0')
        except OSError:
            continue
        settled.add(pid)
        if name not in services and b'WINEPREFIX=' + prefix in environment:
            watched[pid] = [now, name, now]
    time.sleep(0.01)
PY
    spanner=$!
    # The watch must know the processes that were there before the run.
    while [ ! -f "$1.ready" ] && kill -0 "$spanner" 2>/dev/null; do sleep 0.02; done
}

stop_spanner() {
    kill "$spanner" 2>/dev/null || true
    # A watch that does not end within 2 s is ended; its span is then lost.
    tries=0
    while kill -0 "$spanner" 2>/dev/null && [ "$tries" -lt 40 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
    kill -9 "$spanner" 2>/dev/null || true
    wait "$spanner" 2>/dev/null || true
    spanner=""
}

# Writes and deletes a scratch file of 1 GiB: the pages it had are the ones
# the next program writes into.
settle_memory() {
    dd if=/dev/zero of="$work/settle.bin" bs=1M count=1024 status=none
    rm -f "$work/settle.bin"
}

# Runs one operation and waits for every process of the prefix (uninstallers
# relaunch themselves from the temporary folder); leaves its start in $start,
# its time in $seconds and the span of its processes in $span.
timed() {
    sync
    settle_memory
    start_spanner "$work/span.txt"
    start=$(date +%s.%N)
    "$@" >>"$log" 2>&1 || echo "exit status $?: $*" >>"$log"
    wineserver -w
    end=$(date +%s.%N)
    stop_spanner
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')
    span=$(awk 'NR == 1 { printf "%.2f", $1 }' "$work/span.txt" 2>/dev/null)
    [ -n "$span" ] || span=-
}

# payload, system, operation, seconds, span, check
record() {
    echo "$1|$2|$3|$4|$5|$6" >>"$times"
    # Which processes made the span, and when each ran.
    { echo "== $1 $2 $3: $4 s, span $5 s"; tail -n +2 "$work/span.txt" 2>/dev/null; } >>"$results/spans.txt"
    say "  $2 $3: $4 s, span $5 s ($6)"
}

same_tree() {
    if diff -r "$1" "$2" >/dev/null 2>&1; then echo ok; else echo "MISSING FILES"; fi
}

gone() {
    if [ -e "$1" ]; then echo "LEFT BEHIND"; else echo ok; fi
}

# The uninstall entry's command, for ours and for NSIS alike.
uninstall_command() {
    wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" /v UninstallString /reg:32 \
        2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'
}

# Splits a command line as Windows does for a program and its quoted
# arguments, one per line into $work/cwd/args. The command is started as
# Windows starts it, not through `wine cmd /c "..."`: Wine hands cmd the
# quotes of such a command escaped as \", and cmd does not find the program.
split_command() {
    python3 - "$1" >"$work/cwd/args" <<'PY'
import sys
args, current, quoted, started = [], '', False, False
for c in sys.argv[1]:
    if c == '"':
        quoted, started = not quoted, True
    elif c in ' \t' and not quoted:
        if started:
            args.append(current)
        current, started = '', False
    else:
        current, started = current + c, True
if started:
    args.append(current)
print('\n'.join(args))
PY
}

run_uninstall() {
    set --
    while IFS= read -r arg; do set -- "$@" "$arg"; done <"$work/cwd/args"
    (cd "$work/cwd" && wine "$@")
}

bench_xcopy() {
    fresh_prefix "$1-xcopy"
    source=$(winepath -w "$payload/benchdata" 2>/dev/null)
    timed wine xcopy /E /I /Q "$source" 'C:\xcopy-bench\benchdata'
    record "$1" xcopy install "$seconds" "$span" "$(same_tree "$payload/benchdata" "$drive_c/xcopy-bench/benchdata")"
    timed wine cmd /c rd /s /q 'C:\xcopy-bench'
    record "$1" xcopy uninstall "$seconds" "$span" "$(gone "$drive_c/xcopy-bench")"
    # What every time holds before any work: Wine starting and stopping.
    timed wine cmd /c exit
    record "$1" wine start-up "$seconds" "$span" -
    drop_prefix
}

# Keeps copies of our protocols (the one below the user's application data
# and any left in the package, working or temporary folder) under a label;
# protocols.txt says where each came from.
save_protocols() {
    n=0
    find "$drive_c" "$package" "$work/cwd" -name nivelmark-protocol.txt 2>/dev/null | while IFS= read -r file; do
        n=$((n + 1))
        cp "$file" "$results/protocol-$1-$n.txt"
        echo "protocol-$1-$n.txt: $file" >>"$results/protocols.txt"
    done
}

# Notes every twentieth of a second the sizes of the protocols that a run
# of ours is writing (given as Unix paths, patterns allowed), so that the
# steps of the run can be timed without touching the program. One process
# that does not fork, so that it takes next to nothing from the run.
start_tracer() {
    python3 - "$@" <<'PY' &
import glob, os, sys, time
out, patterns = open(sys.argv[1], 'w', buffering=1), sys.argv[2:]
def size(pattern):
    try:
        return os.stat(glob.glob(pattern)[0]).st_size
    except (IndexError, OSError):
        return 0
while True:
    out.write('%.3f %s\n' % (time.time(), ' '.join(str(size(p)) for p in patterns)))
    time.sleep(0.05)
PY
    tracer=$!
}

stop_tracer() {
    kill "$tracer" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    tracer=""
}

# Prints when each step of a run of ours began (seconds since the start of
# the timed operation) and how long it took: the start, job and stop lines
# of the protocols, each protocol matched with its column of the samples.
# The last step runs until the time's end, `wineserver -w` included.
#   step_times SAMPLES START TOTAL PROTOCOL [PROTOCOL...]
step_times() {
    python3 - "$@" <<'PY'
import sys
samples, start, total = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
rows = [list(map(float, row.split())) for row in open(samples) if row.strip()]
steps = []
for column, protocol in enumerate(sys.argv[4:], 1):
    try:
        data = open(protocol, 'rb').read()
    except OSError:
        continue
    offset = 0
    for line in data.split(b'\n'):
        offset += len(line) + 1
        text = line.decode('utf-8', 'replace').strip()
        if text.startswith(('+++', 'Begin processing', 'Job ', 'End processing', 'Stop installer', 'Run:')):
            # The first sample at which the protocol held the whole line.
            seen = next((row[0] - start for row in rows if len(row) > column and row[column] >= offset), None)
            if seen is not None:
                steps.append((seen, text[:70]))
steps.sort(key=lambda step: step[0])
steps.append((total, 'end (all processes gone)'))
print('%7s %7s  %s' % ('at s', 'took s', 'step'))
for (at, text), (following, _) in zip(steps, steps[1:] + [(None, None)]):
    print('%7.2f %7s  %s' % (at, '' if following is None else '%.2f' % (following - at), text))
PY
}

run_setup() {
    (cd "$package" && wine nivelmark-setup.exe SILENT "$@")
}

# payload, run, build[, floor]: with "floor", the sample package without
# the payload.
bench_ours() {
    system=$(ours_name "$3")
    package="$work/package-$1-$(basename "$3")"
    floor=${4:-}
    if [ -n "$floor" ]; then
        system="$system-floor"
        package="$work/package-floor-$(basename "$3")"
    fi
    fresh_prefix "$1-$system"
    app="$drive_c/Program Files (x86)/Quorin/Nivelmark-4.0"
    # The protocol that the last uninstall left in the working folder.
    rm -f "$work/cwd/nivelmark-protocol.txt"
    label="$1-$system-run$2"
    start_tracer "$results/trace-$label-install.txt" "$package/nivelmark-protocol.txt"
    # shellcheck disable=SC2086 # the extra arguments are words
    timed run_setup $setup_args
    stop_tracer
    save_protocols "$label-install"
    protocol=$(find "$drive_c/users" -path '*Quorin/Nivelmark-4.0/nivelmark-protocol.txt' | head -1)
    step_times "$results/trace-$label-install.txt" "$start" "$seconds" "$protocol" >"$results/steps-$label-install.txt"
    command=$(uninstall_command Quorin-Nivelmark-4.0)
    if [ -n "$floor" ]; then check=ok; else check=$(same_tree "$payload/benchdata" "$app/benchdata"); fi
    [ -n "$command" ] || check="$check, no uninstall entry"
    record "$1" "$system" install "$seconds" "$span" "$check"
    if [ -z "$command" ]; then
        say "  our install made no uninstall entry; its protocol says:"
        grep -h -B3 'error<>' "$results/protocol-$label-install-"* 2>/dev/null | tr -d '\r' | tail -20 >&2 || true
        record "$1" "$system" uninstall - - "not run"
    else
        split_command "$command silent"
        # The uninstall entry's program writes into the working folder; the
        # copy it relaunches from the temporary folder writes there.
        start_tracer "$results/trace-$label-uninstall.txt" "$work/cwd/nivelmark-protocol.txt" \
            "$drive_c/users/*/Temp/nivelmark-protocol.txt"
        timed run_uninstall
        stop_tracer
        save_protocols "$label-uninstall"
        protocol=$(find "$drive_c/users" -path '*Quorin/Nivelmark-4.0/nivelmark-protocol.txt' | head -1)
        step_times "$results/trace-$label-uninstall.txt" "$start" "$seconds" "$work/cwd/nivelmark-protocol.txt" \
            "$protocol" >"$results/steps-$label-uninstall.txt"
        record "$1" "$system" uninstall "$seconds" "$span" "$(gone "$app")"
    fi
    drop_prefix
}

# An NSIS installer of the payload: zlib, an uninstall entry, and an
# uninstaller that deletes exactly the files and folders it installed.
make_nsis_installer() {
    dir="$work/nsis-$1"
    mkdir -p "$dir"
    python3 - "$payload/benchdata" "$dir/bench.nsi" "$dir/bench-setup.exe" <<'PY'
import os, sys
source, script, installer = sys.argv[1:4]
files, folders = [], []
for top, dirs, names in os.walk(source):
    dirs.sort()
    relative = os.path.relpath(top, os.path.dirname(source)).replace('/', '\\')
    folders.append(relative)
    files += [relative + '\\' + name for name in sorted(names)]
key = r'Software\Microsoft\Windows\CurrentVersion\Uninstall\NivelmarkBench'
lines = [
    'Unicode true', 'SetCompressor zlib', 'Name "NivelmarkBench"', 'OutFile "%s"' % installer,
    'InstallDir "$PROGRAMFILES\\NivelmarkBench"', 'RequestExecutionLevel admin',
    'Page instfiles', 'UninstPage instfiles',
    'Section', '  SetOutPath "$INSTDIR"', '  File /r "%s"' % source,
    '  WriteUninstaller "$INSTDIR\\uninstall.exe"',
    '  WriteRegStr HKLM "%s" "DisplayName" "NivelmarkBench"' % key,
    '  WriteRegStr HKLM "%s" "UninstallString" "$\\"$INSTDIR\\uninstall.exe$\\""' % key,
    'SectionEnd', 'Section "Uninstall"']
lines += ['  Delete "$INSTDIR\\%s"' % f for f in files]
lines += ['  RMDir "$INSTDIR\\%s"' % d for d in reversed(folders)]
lines += ['  Delete "$INSTDIR\\uninstall.exe"', '  RMDir "$INSTDIR"',
          '  DeleteRegKey HKLM "%s"' % key, 'SectionEnd']
open(script, 'w').write('\n'.join(lines) + '\n')
PY
    makensis -V1 "$dir/bench.nsi" >&2
    installer="$dir/bench-setup.exe"
}

bench_nsis() {
    fresh_prefix "$1-nsis"
    app="$drive_c/Program Files (x86)/NivelmarkBench"
    timed wine "$installer" /S
    record "$1" NSIS install "$seconds" "$span" "$(same_tree "$payload/benchdata" "$app/benchdata")"
    command=$(uninstall_command NivelmarkBench)
    if [ -z "$command" ]; then
        record "$1" NSIS uninstall - - "no uninstall entry"
    else
        split_command "$command /S"
        timed run_uninstall
        record "$1" NSIS uninstall "$seconds" "$span" "$(gone "$app")"
    fi
    drop_prefix
}

for build in $builds; do
    package="$work/package-floor-$(basename "$build")"
    rm -rf "$package"
    sh "$root/tools/make-sample-package.sh" "$build" "$package" >/dev/null
done
for name in $payloads; do
    payload="$work/payload-$name"
    rm -rf "$payload"
    make_payload "$name" "$payload"
    for build in $builds; do
        package="$work/package-$name-$(basename "$build")"
        rm -rf "$package"
        sh "$root/tools/make-sample-package.sh" "$build" "$package" >/dev/null
        cp -al "$payload/benchdata" "$package/current/"
    done
    make_nsis_installer "$name"
    run=1
    while [ "$run" -le "$runs" ]; do
        say "== payload $name, run $run of $runs"
        bench_xcopy "$name"
        for build in $builds; do
            bench_ours "$name" "$run" "$build"
            bench_ours "$name" "$run" "$build" floor
        done
        bench_nsis "$name"
        run=$((run + 1))
    done
    [ "$keep" = 1 ] || rm -rf "$payload" "$work"/package-"$name"-* "$work/nsis-$name"
done

# One row per payload, operation and system: the median of the whole runs
# and of the spans with their spread (lowest-highest), the ratios of the
# medians to NSIS and xcopy, for our runs the span beyond the floor's, and
# the checks (install: every payload file arrived; uninstall: the folder is
# gone); a check that failed in any run is shown.
python3 - "$times" <<'PY' | tee "$results/table.txt"
import statistics, sys
rows = [line.rstrip('\n').split('|') for line in open(sys.argv[1]) if line.strip()]
describe = {'small': '2000 x 1-64 KiB', 'large': '20 x 20 MiB'}
def figures(values):
    values = [float(v) for v in values if v != '-']
    if not values:
        return None
    return statistics.median(values), min(values), max(values)
def shown(f):
    return '-' if f is None else '%.2f (%.2f-%.2f)' % f
def ratio(a, b):
    return '-' if a is None or b is None or b[0] == 0 else '%.2f' % (a[0] / b[0])
keys, data, checks = [], {}, {}
for payload, system, operation, seconds, span, check in rows:
    key = (payload, operation, system)
    if key not in data:
        keys.append(key)
        data[key] = ([], [])
    data[key][0].append(seconds)
    data[key][1].append(span)
    if check not in ('ok', '-'):
        checks.setdefault(key, set()).add(check)
def beyond(span, floor):
    return '-' if span is None or floor is None else '%.2f' % (span[0] - floor[0])
print('%-16s %-10s %-18s %-20s %-20s %11s %11s %11s %13s  %s' % (
    'payload', 'operation', 'system', 'whole s', 'span s', 'span/NSIS', 'span/xcopy', 'whole/NSIS',
    'beyond floor', 'checks'))
for payload, operation, system in keys:
    whole, span = (figures(v) for v in data[(payload, operation, system)])
    nsis = data.get((payload, operation, 'NSIS'), ([], []))
    xcopy = data.get((payload, operation, 'xcopy'), ([], []))
    floor = data.get((payload, operation, system + '-floor'), ([], [])) if system.startswith('ours') else ([], [])
    print('%-16s %-10s %-18s %-20s %-20s %11s %11s %11s %13s  %s' % (
        describe.get(payload, payload), operation, system, shown(whole), shown(span),
        ratio(span, figures(nsis[1])), ratio(span, figures(xcopy[1])), ratio(whole, figures(nsis[0])),
        beyond(span, figures(floor[1])),
        ', '.join(sorted(checks.get((payload, operation, system), ()))) or 'ok'))
PY
