#!/bin/bash
# Renews the excerpts of docs/protocol.md from real runs of the sample
# package in a fresh Wine prefix, in this order: the dry run of example 1
# and the silent install of example 2 of docs/command-line.md, the
# uninstall through the entry's QuietUninstallString, and the install once
# more from a package that lacks its personal files, which fails. The
# end-to-end test command_line_examples checks that the excerpts are still
# true.
#   tools/protocol-excerpt.sh [BUILD_DIR]     (default build/win)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/win}" && pwd)
work="$build/protocol-excerpt"
export WINEPREFIX="$work/prefix"
rm -rf "$work"
mkdir -p "$work"
. "$root/tools/wine-env.sh"
nm_wine_prefix
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
drive="$WINEPREFIX/drive_c"

# Runs a line of a batch file in folder DIR and keeps the protocol of the
# run (below the user's application data) as NAME.
run_line() {
    printf '%s\r\nexit %%ERRORLEVEL%%\r\n' "$2" > "$drive/excerpt.bat"
    status=0
    (cd "$1" && timeout 300 wine cmd /c 'C:\excerpt.bat') >/dev/null 2>&1 || status=$?
    wineserver -w
    protocol=$(find "$drive/users" -path '*Quorin/Nivelmark-4.0/nivelmark-protocol.txt' | head -1)
    [ -n "$protocol" ] || { echo "no protocol of: $2" >&2; exit 1; }
    mv "$protocol" "$work/$3.txt"
    echo "$2: exit code $status"
}

install='nivelmark-setup.exe UNATTENDED INSTALLDIR "C:\Titles\Nivelmark"'
pkg="$drive/pkg-4.0.1"
sh "$root/tools/make-sample-package.sh" "$build" "$pkg" 4.0.1 >/dev/null
run_line "$pkg" "${install/UNATTENDED/UNATTENDED DRY}" dry
run_line "$pkg" "$install" install
quiet=$(wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' \
    /v QuietUninstallString /reg:32 | tr -d '\r' | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
run_line "$drive" "$quiet" uninstall
rm -rf "$pkg/current/personal"
run_line "$pkg" "$install" failure
python3 "$root/tools/protocol-excerpt.py" write "$root/docs/protocol.md" \
    dry="$work/dry.txt" install="$work/install.txt" uninstall="$work/uninstall.txt" failure="$work/failure.txt"
echo "renewed the excerpts of docs/protocol.md"
