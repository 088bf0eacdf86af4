#!/bin/sh
# Times the copy job's tree copy under Wine against xcopy of the same tree in
# the same prefix: 2,000 files of 1 to 64 KiB (sizes fixed by their number,
# each with a "$VER:" tag) in 60 folders. Each way is timed RUNS times (5)
# into a fresh destination; the medians are printed with the ratios to xcopy.
#   tools/bench/copy_tree_bench.sh [build folder]
# The build folder (default build/bench-win, configured here as a Release
# Windows build when it has none) gets the program and a fresh Wine prefix.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench-win}
runs=${RUNS:-5}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-i686.cmake" >/dev/null
fi
cmake --build "$build" -j2 --target copy_tree_bench >/dev/null

work="$build/bench-copy-tree"
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/wineprefix"
. "$root/tools/wine-env.sh"
nm_wine_prefix
# A server that stays up between the runs, so that none of them pays for
# starting it.
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT

drive="$WINEPREFIX/drive_c"
cp "$build/tests/bench/win32/copy_tree_bench.exe" "$drive/"
python3 - "$drive/bench/src" <<'PY'
import os, sys
root = sys.argv[1]
pattern = bytes(range(256)) * 512
for i in range(2000):
    folder = os.path.join(root, "dir%02d" % (i % 20), "sub%d" % (i % 3))
    os.makedirs(folder, exist_ok=True)
    size = 1024 + (i * 7919) % (63 * 1024 + 1)
    tag = b"$VER: file%04d.dll 1.0.%d (01.01.2024)\0" % (i, i)
    with open(os.path.join(folder, "file%04d.dll" % i), "wb") as f:
        f.write((tag + pattern[i % 256:])[:size])
PY
echo "tree: $(find "$drive/bench/src" -type f | wc -l) files, $(du -sk "$drive/bench/src" | cut -f1) KiB"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# Prints the median wall time of a way of copying (and, for ours, the median
# of the time the job itself reported).
time_way() {
    label=$1
    shift
    walls=""
    inners=""
    i=0
    while [ $i -lt "$runs" ]; do
        rm -rf "$drive/bench/dst" "$drive/bench/protocol.txt"
        start=$(now_ms)
        out=$(wine "$@" 2>/dev/null </dev/null)
        end=$(now_ms)
        copied=$(find "$drive/bench/dst" -type f 2>/dev/null | wc -l)
        [ "$copied" -eq 2000 ] || { echo "$label: $copied files of 2000 copied" >&2; exit 1; }
        walls="$walls $((end - start))"
        inner=$(printf '%s\n' "$out" | tr -d '\r' | sed -n 's/^ok \([0-9.]*\) ms$/\1/p')
        [ -n "$inner" ] && inners="$inners ${inner%.*}"
        i=$((i + 1))
    done
    wall=$(median $walls)
    if [ -n "$inners" ]; then
        printf '%-34s %6d ms wall  %6d ms in the job\n' "$label" "$wall" "$(median $inners)"
    else
        printf '%-34s %6d ms wall\n' "$label" "$wall"
    fi
    last_wall=$wall
}

src='C:\bench\src'
dst='C:\bench\dst'
protocol='C:\bench\protocol.txt'
time_way "xcopy /E /I /Q" xcopy /E /I /Q "$src" "$dst"
xcopy_ms=$last_wall
time_way "copy job 0x01" 'C:\copy_tree_bench.exe' "$src" "$dst" 0x01 "$protocol"
plain_ms=$last_wall
time_way "copy job 0x01, protocol dropped" 'C:\copy_tree_bench.exe' "$src" "$dst" 0x01
plain_quiet_ms=$last_wall
time_way "copy job 0x13" 'C:\copy_tree_bench.exe' "$src" "$dst" 0x13 "$protocol"
version_ms=$last_wall
time_way "copy job 0x13, protocol dropped" 'C:\copy_tree_bench.exe' "$src" "$dst" 0x13
version_quiet_ms=$last_wall

# One protocol entry alone: each opens the file, writes and closes it.
entry_ms=$(wine 'C:\copy_tree_bench.exe' --entries 2000 "$protocol" 2>/dev/null </dev/null | tr -d '\r' |
    sed -n 's/^ok \([0-9.]*\) ms$/\1/p')

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
per_file() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (a - b) / 2000 }'; }
echo "ratio to xcopy: 0x01 $(ratio "$plain_ms" "$xcopy_ms"), 0x13 $(ratio "$version_ms" "$xcopy_ms") (target <= 1.2)"
echo "protocol cost per file: 0x01 $(per_file "$plain_ms" "$plain_quiet_ms") ms, 0x13 $(per_file "$version_ms" "$version_quiet_ms") ms"
echo "one protocol entry alone: $(awk -v a="$entry_ms" 'BEGIN { printf "%.3f", a / 2000 }') ms (2,000 entries in $entry_ms ms)"
