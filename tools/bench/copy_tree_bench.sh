#!/bin/sh
# Times the copy job's tree copy under Wine against xcopy of the same tree in
# the same prefix: 2,000 files of 1 to 64 KiB (sizes fixed by their number,
# each with a "$VER:" tag) in 60 folders. Each way is timed RUNS times (5)
# into a fresh destination, with and without writing the protocol; the best
# and the median times are printed with the ratios to xcopy. On a machine
# that does other work meanwhile the best of the runs is the steadier figure.
#   tools/bench/copy_tree_bench.sh [build folder [base build folder]]
# The build folder (default build/bench-win, configured here as a Release
# Windows build when it has none) gets the program and a fresh Wine prefix.
# A base build folder (a Windows build of another commit) adds its copy job
# beside ours, the two taking turns (to compare a change with what it
# changes). TREE=large copies 20 files of 20 MiB (no tags) instead.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench-win}
mkdir -p "$build"
build=$(cd "$build" && pwd)
base=${2:+$(cd "$2" && pwd)}
tree=${TREE:-small}
runs=${RUNS:-5}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-i686.cmake" >/dev/null
fi
cmake --build "$build" -j2 --target copy_tree_bench >/dev/null
[ -z "$base" ] || cmake --build "$base" -j2 --target copy_tree_bench >/dev/null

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
[ -z "$base" ] || cp "$base/tests/bench/win32/copy_tree_bench.exe" "$drive/copy_tree_bench_base.exe"
python3 - "$drive/bench/src" "$tree" <<'PY'
import os, random, sys
root, tree = sys.argv[1:3]
if tree == 'large':
    rng = random.Random(20261213)
    os.makedirs(root)
    for i in range(20):
        with open(os.path.join(root, 'media%02d.dat' % i), 'wb') as f:
            f.write(rng.randbytes(20 * 1024 * 1024))
    sys.exit(0)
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
best() { printf '%s\n' "$@" | sort -n | head -n 1; }

src='C:\bench\src'
dst='C:\bench\dst'
protocol='C:\bench\protocol.txt'
ways="xcopy plain plain_dropped version version_dropped"
[ -z "$base" ] || ways="$ways base_plain base_version"
count=$(find "$drive/bench/src" -type f | wc -l)

# Runs one way of copying into a fresh destination and appends its wall time
# (and, for ours, the time the job itself reported) to its lists.
run_way() {
    way=$1
    case $way in
        xcopy) set -- xcopy /E /I /Q "$src" "$dst" ;;
        plain) set -- 'C:\copy_tree_bench.exe' "$src" "$dst" 0x01 "$protocol" ;;
        plain_dropped) set -- 'C:\copy_tree_bench.exe' "$src" "$dst" 0x01 ;;
        version) set -- 'C:\copy_tree_bench.exe' "$src" "$dst" 0x13 "$protocol" ;;
        version_dropped) set -- 'C:\copy_tree_bench.exe' "$src" "$dst" 0x13 ;;
        base_plain) set -- 'C:\copy_tree_bench_base.exe' "$src" "$dst" 0x01 "$protocol" ;;
        base_version) set -- 'C:\copy_tree_bench_base.exe' "$src" "$dst" 0x13 "$protocol" ;;
    esac
    rm -rf "$drive/bench/dst" "$drive/bench/protocol.txt"
    # Every way writes into pages freed a moment ago, as install_bench.sh
    # explains: fresh pages cost this virtual machine several times more.
    sync
    dd if=/dev/zero of="$work/settle.bin" bs=1M count=1024 status=none
    rm -f "$work/settle.bin"
    start=$(now_ms)
    out=$(wine "$@" 2>/dev/null </dev/null)
    end=$(now_ms)
    copied=$(find "$drive/bench/dst" -type f 2>/dev/null | wc -l)
    [ "$copied" -eq "$count" ] || { echo "$way: $copied files of $count copied" >&2; exit 1; }
    eval "walls_$way=\"\$walls_$way $((end - start))\""
    inner=$(printf '%s\n' "$out" | tr -d '\r' | sed -n 's/^ok \([0-9.]*\) ms$/\1/p')
    [ -z "$inner" ] || eval "inners_$way=\"\$inners_$way ${inner%.*}\""
}

# The ways take turns, so that a machine busy with other work for a while
# slows all of them alike.
for way in $ways; do eval "walls_$way=; inners_$way="; done
round=0
while [ $round -lt "$runs" ]; do
    for way in $ways; do run_way "$way"; done
    round=$((round + 1))
done

worst() { printf '%s\n' "$@" | sort -n | tail -n 1; }
printf '%-16s %13s %13s %28s\n' "" "best wall" "median wall" "in the job: median (spread)"
for way in $ways; do
    eval "walls=\$walls_$way; inners=\$inners_$way"
    eval "best_$way=$(best $walls) median_$way=$(median $walls)"
    eval "printf '%-16s %10d ms %10d ms' $way \$best_$way \$median_$way"
    if [ -n "$inners" ]; then
        eval "inner_$way=$(median $inners)"
        printf ' %13d ms (%d-%d)\n' "$(median $inners)" "$(best $inners)" "$(worst $inners)"
    else
        printf '\n'
    fi
done

# One protocol entry alone (each opens the file, writes and closes it), the
# best of three times 2,000 entries.
entries=""
for round in 1 2 3; do
    rm -f "$drive/bench/protocol.txt"
    entries="$entries $(wine 'C:\copy_tree_bench.exe' --entries 2000 "$protocol" 2>/dev/null </dev/null |
        tr -d '\r' | sed -n 's/^ok \([0-9]*\).* ms$/\1/p')"
done
entry_ms=$(best $entries)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
per_file() { awk -v a="$1" -v b="$2" -v n="$count" 'BEGIN { printf "%.3f", (a - b) / n }'; }
echo "ratio to xcopy, best: 0x01 $(ratio "$best_plain" "$best_xcopy"), 0x13 $(ratio "$best_version" "$best_xcopy");" \
    "median: 0x01 $(ratio "$median_plain" "$median_xcopy"), 0x13 $(ratio "$median_version" "$median_xcopy")" \
    "(target <= 1.2)"
echo "protocol cost per file, best: 0x01 $(per_file "$best_plain" "$best_plain_dropped") ms," \
    "0x13 $(per_file "$best_version" "$best_version_dropped") ms"
echo "one protocol entry alone: $(awk -v a="$entry_ms" 'BEGIN { printf "%.3f", a / 2000 }') ms" \
    "(2,000 entries in $entry_ms ms)"
[ -z "$base" ] || echo "ours / base in the job, median: 0x01 $(ratio "$inner_plain" "$inner_base_plain")," \
    "0x13 $(ratio "$inner_version" "$inner_base_version")"
