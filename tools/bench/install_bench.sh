#!/bin/sh
# Times a silent install and uninstall of Nivelmark against two yardsticks,
# xcopy of the same files and an NSIS installer of them, for two payloads:
# many small files and a few large ones. Every system runs in a fresh Wine
# prefix; a time covers the operation and `wineserver -w`, Wine's own
# start-up included.
#   tools/bench/install_bench.sh [--keep] [--payload small|large] [--build DIR]
#                                [--setup-args "KEYWORD VALUE ..."]
# --build takes the setup program and the sample programs from another
# Windows build than build/win; --setup-args adds arguments to our install
# (for instance to try an option). --keep leaves prefixes, payloads,
# packages and installers in build/installbench; the table and the
# protocols of our runs stay in build/installbench/results either way.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
work="$root/build/installbench"
build="$root/build/win"
keep=0
payloads="small large"
setup_args=""
while [ $# -gt 0 ]; do
    case $1 in
        --keep) keep=1 ;;
        --payload) payloads=$2; shift ;;
        --build) build=$(cd "$2" && pwd); shift ;;
        --setup-args) setup_args=$2; shift ;;
        *) echo "usage: $0 [--keep] [--payload small|large] [--build DIR] [--setup-args ARGS]" >&2; exit 2 ;;
    esac
    shift
done

if [ ! -f "$build/nivelmark-setup.exe" ]; then
    NM_SKIP_HOST=1 "$root/tools/build.sh"
fi
command -v makensis >/dev/null || { echo "no makensis: run tools/bootstrap.sh" >&2; exit 1; }

. "$root/tools/wine-env.sh"
results="$work/results"
mkdir -p "$results"
table="$results/times.txt"
log="$results/wine-output.txt"
: > "$table"
: > "$log"
rm -f "$results"/protocol*

cleanup() {
    [ "$keep" = 1 ] || rm -rf "$work"/payload-* "$work"/package-* "$work"/nsis-* "$work"/prefix-* "$work"/cwd
}
trap cleanup EXIT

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

describe_payload() {
    case $1 in
        small) echo "2000 x 1-64 KiB" ;;
        large) echo "20 x 20 MiB" ;;
    esac
}

# A fresh prefix for one system, made and settled before any timing.
fresh_prefix() {
    export WINEPREFIX="$work/prefix-$1"
    rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
    nm_wine_prefix
    drive_c="$WINEPREFIX/drive_c"
}

# Runs one operation and waits for every process of the prefix (uninstallers
# relaunch themselves from the temporary folder); leaves the time in $seconds.
timed() {
    sync
    start=$(date +%s.%N)
    "$@" >>"$log" 2>&1 || echo "exit status $?: $*" >>"$log"
    wineserver -w
    end=$(date +%s.%N)
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')
}

record() {
    echo "$1|$2|$3|$4|$5" >>"$table"
    say "  $2 $3: $4 s ($5)"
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
    record "$1" xcopy install "$seconds" "$(same_tree "$payload/benchdata" "$drive_c/xcopy-bench/benchdata")"
    timed wine cmd /c rd /s /q 'C:\xcopy-bench'
    record "$1" xcopy uninstall "$seconds" "$(gone "$drive_c/xcopy-bench")"
    # What every row pays before any work: Wine starting and stopping.
    timed wine cmd /c exit
    record "$1" wine start-up "$seconds" -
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

run_setup() {
    (cd "$package" && wine nivelmark-setup.exe SILENT "$@")
}

bench_ours() {
    fresh_prefix "$1-ours"
    app="$drive_c/Program Files (x86)/Quorin/Nivelmark-4.0"
    # shellcheck disable=SC2086 # the extra arguments are words
    timed run_setup $setup_args
    save_protocols "$1-install"
    command=$(uninstall_command Quorin-Nivelmark-4.0)
    check=$(same_tree "$payload/benchdata" "$app/benchdata")
    [ -n "$command" ] || check="$check, no uninstall entry"
    record "$1" ours install "$seconds" "$check"
    if [ -z "$command" ]; then
        say "  our install made no uninstall entry; its protocol says:"
        grep -h -B3 'error<>' "$results/protocol-$1-install-"* 2>/dev/null | tr -d '\r' | tail -20 >&2 || true
        record "$1" ours uninstall - "not run"
        return 0
    fi
    split_command "$command silent"
    timed run_uninstall
    save_protocols "$1-uninstall"
    record "$1" ours uninstall "$seconds" "$(gone "$app")"
}

# An NSIS installer of the payload: zlib, one uninstall entry, and an
# uninstaller that deletes exactly the files and folders it installed.
make_nsis_installer() {
    dir="$work/nsis-$1"
    mkdir -p "$dir"
    python3 - "$payload/benchdata" "$dir/bench.nsi" "$dir/bench-setup.exe" <<'PY'
import os, sys
source, script, installer = sys.argv[1:4]
def win(path):
    return path.replace('/', '\\')
files, folders = [], []
for top, dirs, names in os.walk(source):
    dirs.sort()
    rel = os.path.relpath(top, os.path.dirname(source))
    folders.append(rel)
    files += [os.path.join(rel, name) for name in sorted(names)]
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
lines += ['  Delete "$INSTDIR\\%s"' % win(f) for f in files]
lines += ['  RMDir "$INSTDIR\\%s"' % win(d) for d in reversed(folders)]
lines += ['  Delete "$INSTDIR\\uninstall.exe"', '  RMDir "$INSTDIR"',
          '  DeleteRegKey HKLM "%s"' % key, 'SectionEnd']
open(script, 'w').write('\n'.join(lines) + '\n')
PY
    makensis -V1 "$dir/bench.nsi" >&2
    installer="$dir/bench-setup.exe"
}

bench_nsis() {
    make_nsis_installer "$1"
    fresh_prefix "$1-nsis"
    app="$drive_c/Program Files (x86)/NivelmarkBench"
    timed wine "$installer" /S
    record "$1" NSIS install "$seconds" "$(same_tree "$payload/benchdata" "$app/benchdata")"
    command=$(uninstall_command NivelmarkBench)
    if [ -z "$command" ]; then
        record "$1" NSIS uninstall - "no uninstall entry"
        return 0
    fi
    split_command "$command /S"
    timed run_uninstall
    record "$1" NSIS uninstall "$seconds" "$(gone "$app")"
}

mkdir -p "$work/cwd"
for name in $payloads; do
    say "== payload $name: $(describe_payload "$name")"
    payload="$work/payload-$name"
    package="$work/package-$name"
    rm -rf "$payload" "$package"
    make_payload "$name" "$payload"
    sh "$root/tools/make-sample-package.sh" "$build" "$package" >/dev/null
    cp -al "$payload/benchdata" "$package/current/"
    bench_xcopy "$name"
    bench_ours "$name"
    bench_nsis "$name"
    if [ "$keep" != 1 ]; then
        rm -rf "$payload" "$package" "$work/nsis-$name" "$work"/prefix-"$name"-*
    fi
done

# One row per payload and operation: the three times, our ratios, and our
# check (install: every payload file arrived; uninstall: the folder is gone).
awk -F'|' '
    function describe(p) { return p == "small" ? "2000 x 1-64 KiB" : "20 x 20 MiB" }
    function ratio(a, b) { return (a == "-" || b == "-" || a == "" || b == 0) ? "-" : sprintf("%.2f", a / b) }
    $2 == "wine" { startup[$1] = $4; next }
    {
        key = $1 SUBSEP $3
        if (!(key in seen)) { seen[key] = 1; order[++n] = key }
        t[$2, key] = $4
        if ($2 == "ours") check[key] = $5
        else if ($5 != "ok") others[key] = others[key] " " $2 ": " $5
    }
    END {
        printf "%-16s %-10s %8s %8s %8s %10s %11s  %s\n", "payload", "operation", "xcopy s", "ours s", "NSIS s",
            "ours/NSIS", "ours/xcopy", "ours check"
        for (i = 1; i <= n; ++i) {
            split(order[i], k, SUBSEP)
            printf "%-16s %-10s %8s %8s %8s %10s %11s  %s%s\n", describe(k[1]), k[2], t["xcopy", order[i]],
                t["ours", order[i]], t["NSIS", order[i]], ratio(t["ours", order[i]], t["NSIS", order[i]]),
                ratio(t["ours", order[i]], t["xcopy", order[i]]), check[order[i]],
                others[order[i]] == "" ? "" : "  (" substr(others[order[i]], 2) ")"
        }
        for (p in startup) printf "Wine start-up and stop alone (cmd /c exit), %s prefix: %s s\n", p, startup[p]
    }' "$table" | tee "$results/table.txt"
