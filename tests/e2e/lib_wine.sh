# Shared by the end-to-end scripts: a fresh Wine prefix per test and helpers
# to run the setup in it. Sourced with the test's name as $NM_TEST; the
# scripts run under bash, so that a command that stops a test unexpectedly
# is named with its line.
set -eEu
trap 'nm_status=$?; echo "FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: \"$BASH_COMMAND\" ended with $nm_status" >&2' ERR
NM_EXE=$1
NM_WORK=$2/$NM_TEST
NM_SOURCE=$3
export WINEPREFIX="$NM_WORK/prefix"
rm -rf "$NM_WORK"
mkdir -p "$NM_WORK"
. "$NM_SOURCE/tools/wine-env.sh"
nm_wine_prefix

NM_DRIVE_C="$WINEPREFIX/drive_c"

# A prefix takes more than a gigabyte: a test that passed removes its own,
# a failed one keeps it for a look. A test puts what must be undone on any
# exit (a mount, a process it started) into $nm_at_exit.
nm_at_exit=
nm_cleanup() {
    status=$?
    eval "$nm_at_exit" || true
    [ $status = 0 ] || return 0
    wineserver -k 2>/dev/null || true
    rm -rf "$NM_WORK" "$WINEPREFIX.lock" "$WINEPREFIX.boot.log"
}
trap nm_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the setup from a folder (given in Unix form) with the arguments given;
# waits for every process of the prefix to end.
run_setup() {
    dir=$1
    shift
    (cd "$dir" && wine "$NM_EXE" "$@")
    status=$?
    wineserver -w
    return $status
}

# The protocol the last run wrote in the temporary folder or the given folder.
protocol_in() {
    echo "$1/nivelmark-protocol.txt"
}

expect_line() {
    file=$1
    pattern=$2
    grep -q -- "$pattern" "$file" || fail "no line matching '$pattern' in $file"
}

# The package of the sample product, copied into the prefix.
# make_package VERSION [--mow] -> prints the package folder (Unix form)
make_package() {
    pkg="$NM_DRIVE_C/pkg-$1"
    build_dir=$(dirname "$(dirname "$NM_EXE")")
    [ -f "$build_dir/nivelmark-setup.exe" ] || build_dir=$(dirname "$NM_EXE")
    sh "$NM_SOURCE/tools/make-sample-package.sh" "$build_dir" "$pkg" "$@" >/dev/null
    cp "$NM_EXE" "$pkg/nivelmark-setup.exe"
    echo "$pkg"
}

# A snapshot of what a run may change: the registry parts the setup writes
# (both views) and the file tree of drive C, without the places that Wine
# or the protocol change on every run.
snapshot() {
    out=$1
    : > "$out"
    for key in 'HKLM\Software' 'HKCU\Software'; do
        for view in 32 64; do
            wine reg export "$key" "$out.reg" /y /reg:$view >/dev/null 2>&1 || true
            # One line per key and per value, each value under its key's
            # path, so that whole volatile subtrees can be left out.
            iconv -f utf-16 -t utf-8 "$out.reg" | tr -d '\r' \
                | awk -v view="$view" '/^\[/ { key = $0; print view ":" key; next }
                                         /^$/ || /^Windows Registry/ { next }
                                         { print view ":" key "|" $0 }' \
                | grep -v -e '\\Software\\Wine' -e '\\Wow6432Node\\Wine' -e '\\Explorer' \
                    -e 'MuiCache\|ShellNoRoam\|LastVisited\|RunMRU' -e '|"InstallDate"' >> "$out"
        done
    done
    rm -f "$out.reg"
    (cd "$NM_DRIVE_C" && find . \( -path './users/*/Temp' -o -path './windows/temp' -o -path './pkg-*' \
        -o -path './windows/Installer' -o -path './windows/logs' \) -prune -o -print | grep -v 'nivelmark-protocol.txt' \
        | sed 's/^/file:/') >> "$out"
    sort -o "$out" "$out"
}

# The uninstall entry's command, run as Windows runs it, with " silent"
# and the extra arguments given (such as "dry"). It starts in drive C, so
# that the protocol of the first process stays inside the prefix.
run_uninstall_entry() {
    command=$(wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' \
        /v UninstallString /reg:32 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
    [ -n "$command" ] || fail "no UninstallString"
    # The command line goes to Windows as it stands, as the list of
    # installed programs starts it: through a batch file, unquoted by us.
    printf '%s silent%s\r\n' "$command" "${1:+ $*}" > "$NM_DRIVE_C/run-uninstall.bat"
    (cd "$NM_DRIVE_C" && wine cmd /c 'C:\run-uninstall.bat' >/dev/null 2>&1) || true
    rm -f "$NM_DRIVE_C/run-uninstall.bat"
    wineserver -w
}

reg_value() {
    wine reg query "$1" /v "$2" /reg:32 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

installed_protocol() {
    find "$NM_DRIVE_C/users" -path '*Quorin/Nivelmark-4.0/nivelmark-protocol.txt' 2>/dev/null | head -1
}

# Fails unless the snapshot AFTER holds what BEFORE held (after an uninstall,
# or after a run that must change nothing); the protocol copies below the
# user's application data stay on purpose.
expect_no_leftovers() {
    diff "$1" "$2" > "$NM_WORK/leftovers.diff" && return 0
    if grep -v -e 'file:./users/[^/]*/AppData/Roaming/Quorin' -e '^---' -e '^[0-9]' -e '^[<>] [0-9]*:$' \
        "$NM_WORK/leftovers.diff" | grep -q .; then
        cat "$NM_WORK/leftovers.diff" >&2
        fail "something is left behind that was not there before"
    fi
}

# The protocol of a run started in folder DIR: a run that had a destination
# leaves it below the user's application data, any other in DIR.
# forget_protocols DIR before the run makes it that run's alone.
run_protocol() {
    found=$(installed_protocol)
    [ -n "$found" ] || found=$(protocol_in "$1")
    [ -f "$found" ] || fail "no protocol of the run in $1"
    echo "$found"
}

forget_protocols() {
    rm -f "$(protocol_in "$1")"
    found=$(installed_protocol)
    [ -z "$found" ] || rm -f "$found"
}

# A run that ended as it should: its exit line is there, no crash frame
# took over.
expect_clean_end() {
    expect_line "$1" '^---------- exit \['
    ! grep -q '^Abort installer' "$1" || fail "the run crashed: $1"
}

# Runs the setup from folder DIR with the arguments given and prints the
# protocol of that run alone; the run must end cleanly with exit code 0.
run_for_protocol() {
    dir=$1
    shift
    forget_protocols "$dir"
    run_setup "$dir" "$@" >&2 || fail "$* exit code $?"
    protocol=$(run_protocol "$dir")
    expect_clean_end "$protocol"
    echo "$protocol"
}

# A dry install makes the root folders of its tree copies and the folder of
# its start-menu group. A later real install would take them for folders
# that were there before and leave them behind at the uninstall, so a test
# removes them before it installs for real. rmdir takes only empty folders.
remove_dry_folders() {
    for folder in "$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0" "$NM_DRIVE_C/Program Files (x86)/Quorin" \
        "$NM_DRIVE_C/ProgramData/Nivelmark" "$NM_DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorin" \
        "$NM_DRIVE_C"/users/*/Documents/Nivelmark; do
        [ ! -d "$folder" ] || rmdir "$folder" || fail "a dry run put something into $folder"
    done
}
