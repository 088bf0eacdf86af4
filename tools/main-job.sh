#!/bin/sh
# The main job on a fresh machine: installs what is missing, builds, makes
# the sample package and installs Nivelmark from it silently into a fresh
# Wine prefix, then shows what was installed.
#   tools/main-job.sh            install and report
#   tools/main-job.sh uninstall  uninstall again (from the same prefix) and report
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export WINEPREFIX="$root/build/main-job/prefix"
. tools/wine-env.sh

report() {
    drive_c="$WINEPREFIX/drive_c"
    printf '%s\n' '== Installed files (C:\Program Files (x86)\Quorin)'
    (cd "$drive_c" && find "Program Files (x86)/Quorin" -type f 2>/dev/null | sort) || true
    echo "== Shortcuts"
    (cd "$drive_c" && find . -name '*.lnk' -path '*Nivelmark*' 2>/dev/null | sort) || true
    printf '%s\n' '== Product key (HKLM\SOFTWARE\Quorin\Nivelmark\4.0, 32-bit view)'
    wine reg query 'HKLM\SOFTWARE\Quorin\Nivelmark\4.0' /s /reg:32 2>/dev/null | tr -d '\r' | cut -c1-300 | grep . || echo "(none)"
    echo "== Uninstall entry"
    wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' /reg:32 2>/dev/null \
        | tr -d '\r' | grep . || echo "(none)"
    echo "== Project file association"
    wine reg query 'HKCR\NVPJFile\Shell\Open\Command' 2>/dev/null | tr -d '\r' | grep . || echo "(none)"
    protocol=$(find "$drive_c/users" -path '*Quorin*' -name nivelmark-protocol.txt 2>/dev/null | head -1)
    echo "== Protocol: ${protocol:-not found}"
}

if [ "${1:-}" = uninstall ]; then
    [ -d "$WINEPREFIX" ] || { echo "nothing installed: run tools/main-job.sh first" >&2; exit 1; }
    command=$(wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' \
        /v UninstallString /reg:32 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    [ -n "$command" ] || { echo "no uninstall entry found" >&2; exit 1; }
    echo "== Running the uninstall entry: $command silent"
    # The command line goes to Windows as it stands, through a batch file.
    printf '%s silent\r\n' "$command" > "$WINEPREFIX/drive_c/run-uninstall.bat"
    wine cmd /c 'C:\run-uninstall.bat' || true
    rm -f "$WINEPREFIX/drive_c/run-uninstall.bat"
    wineserver -w
    report
    exit 0
fi

tools/bootstrap.sh
tools/build.sh
tools/make-sample-package.sh build/win build/sample-package
rm -rf "$WINEPREFIX"
nm_wine_prefix
package="$WINEPREFIX/drive_c/nivelmark-package"
cp -r build/sample-package "$package"
echo "== Installing: nivelmark-setup.exe SILENT REGNVPJ (in C:\\nivelmark-package)"
(cd "$package" && wine nivelmark-setup.exe SILENT REGNVPJ)
wineserver -w
report
echo
echo "To uninstall again: tools/main-job.sh uninstall"
