# Shared by the end-to-end scripts: a fresh Wine prefix per test and helpers
# to run the setup in it. Sourced with the test's name as $NM_TEST; the
# scripts run under bash, so that a command that stops a test unexpectedly
# is named with its line.
set -eEu
shopt -s inherit_errexit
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

# No run shows a window unless its test gives it a display (lib_wizard.sh):
# without one a message box returns at once as if cancelled.
unset DISPLAY

# A prefix takes more than a gigabyte: a test that passed or was skipped
# removes its own, a failed one keeps it for a look. A test puts what must
# be undone on any exit (a mount, a process it started) into $nm_at_exit.
nm_at_exit=
nm_cleanup() {
    status=$?
    eval "$nm_at_exit" || true
    [ $status = 0 ] || [ $status = "$NM_SKIP" ] || return 0
    wineserver -k 2>/dev/null || true
    rm -rf "$NM_WORK" "$WINEPREFIX.lock" "$WINEPREFIX.boot.log"
}
trap nm_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A test that cannot set up its case ends with the exit code that CTest
# reports as skipped.
NM_SKIP=77
skip() {
    echo "SKIP: $*"
    exit $NM_SKIP
}

# Runs the setup from a folder (given in Unix form) with the arguments given;
# waits for every process of the prefix to end. A run that shows the wizard
# names the page it lands on in $wizard_page (lib_wizard.sh), which then
# checks that page and cancels the run; any other run must end by itself
# within $NM_RUN_LIMIT seconds.
run_setup() {
    [ -z "${wizard_page:-}" ] || { run_setup_to_wizard "$@"; return; }
    dir=$1
    shift
    status=0
    (cd "$dir" && timeout "${NM_RUN_LIMIT:-300}" wine "${setup_program:-$NM_EXE}" "$@") || status=$?
    timeout 60 wineserver -w || fail "processes of the prefix outlived the setup by a minute"
    [ $status != 124 ] || fail "the setup did not end within ${NM_RUN_LIMIT:-300} s: $*"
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

# The user's temporary folder and the user's own folder, relative to
# drive C (Wine makes them users/<name>/Temp and users/<name>).
NM_USER_TEMP=$(realpath -m "$(winepath -u "$(wine cmd /c 'echo %TEMP%' 2>/dev/null | tr -d '\r')")")
NM_USER_TEMP=${NM_USER_TEMP#"$(realpath "$NM_DRIVE_C")/"}
case $NM_USER_TEMP in users/*/*) ;; *) fail "the user's temporary folder is not below C:\\users: $NM_USER_TEMP" ;; esac
NM_USER_DIR=$(echo "$NM_USER_TEMP" | cut -d/ -f1-2)

# Registry keys left out of a snapshot, by their full path, each with
# everything below it: the device classes, which Wine rewrites at every
# start of the prefix (driver dates, class names); the display's keys,
# its hardware profile and the services' counter, which Wine writes afresh
# in each of its sessions (the first program of a session that asks for
# the display writes them, and whether two snapshots fall into one session
# is a matter of timing); and Wine's own settings, where the tests add and
# remove drives. Nothing else is left out.
NM_WINE_CHURN='HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Class
HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\DeviceClasses
HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Video
HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\ServiceCurrent
HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles
HKEY_LOCAL_MACHINE\Software\Wine
HKEY_LOCAL_MACHINE\Software\Wow6432Node\Wine
HKEY_CURRENT_USER\Software\Wine'

# Exports one registry key of one view as lines "view:[key]" and
# "view:[key]|value": each value under its key's path, so that a whole
# subtree can be left out by the path of its key. A failed export fails the
# test; an old export is never read in its place.
export_key() {
    rm -f "$2.reg"
    wine reg export "$1" "$2.reg" /y /reg:$3 >/dev/null 2>&1 || fail "reg export of $1 ($3-bit view) failed"
    [ -s "$2.reg" ] || fail "reg export of $1 ($3-bit view) wrote nothing"
    iconv -f utf-16 -t utf-8 "$2.reg" | tr -d '\r' | awk -v view="$3" -v churn="$NM_WINE_CHURN" '
        BEGIN { n = split(churn, skip, "\n") }
        /^\[/ {
            key = $0
            path = substr($0, 2, length($0) - 2)
            dropped = 0
            for (i = 1; i <= n; i++)
                if (tolower(path) == tolower(skip[i]) || index(tolower(path), tolower(skip[i]) "\\") == 1)
                    dropped = 1
            if (!dropped) print view ":" key
            next
        }
        /^$/ || /^Windows Registry/ { next }
        !dropped { print view ":" key "|" $0 }'
    rm -f "$2.reg"
}

# A snapshot of what a run may change: the registry parts the setup writes
# (both views of the software parts, and the system part where Windows
# keeps what is to happen at the next start), and every folder and file of
# drive C but the temporary folders and Wine's own logs. Values that Wine or
# the shell rewrite on their own are left out by their exact names.
snapshot() {
    out=$1
    # Not in a pipeline: a failed export must end the test, not a subshell.
    : > "$out.exports"
    for key in 'HKLM\Software' 'HKCU\Software'; do
        for view in 32 64; do
            export_key "$key" "$out" $view >> "$out.exports"
        done
    done
    export_key 'HKLM\System\CurrentControlSet' "$out" 64 >> "$out.exports"
    grep -v -e '|"InstallDate"=' -e '^[0-9]*:\[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\' \
        "$out.exports" > "$out.registry" || true
    (cd "$NM_DRIVE_C" && find . \( -path "./$NM_USER_TEMP" -o -path './windows/temp' -o -path './pkg-*' \
        -o -path './windows/Installer' -o -path './windows/logs' \) -prune -o -printf '%y|%p\n') \
        | awk '{ print (substr($0, 1, 1) == "d" ? "dir:" : "file:") substr($0, 3) }' > "$out.files"
    LC_ALL=C sort "$out.registry" "$out.files" > "$out"
    rm -f "$out.exports" "$out.registry" "$out.files"
}

# The uninstall entry's command, run as Windows runs it, with " silent"
# and the extra arguments given (such as "dry"). It starts in drive C, so
# that the protocol of the first process stays inside the prefix. The
# command ends with exit code 0 after it relaunched the uninstaller from the
# temporary folder; that copy ran the uninstall to its clean end.
run_uninstall_entry() {
    command=$(reg_value 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' UninstallString)
    [ -n "$command" ] || fail "no UninstallString"
    forget_protocols "$NM_DRIVE_C"
    # The command line goes to Windows as it stands, as the list of
    # installed programs starts it: through a batch file, unquoted by us.
    # cmd ends with the exit code of the program it started.
    printf '%s silent%s\r\n' "$command" "${1:+ $*}" > "$NM_DRIVE_C/run-uninstall.bat"
    status=0
    (cd "$NM_DRIVE_C" && wine cmd /c 'C:\run-uninstall.bat' >/dev/null 2>&1) || status=$?
    rm -f "$NM_DRIVE_C/run-uninstall.bat"
    wineserver -w
    [ $status = 0 ] || fail "the uninstall entry's command ended with exit code $status"
    first=$(protocol_in "$NM_DRIVE_C")
    [ -f "$first" ] || fail "no protocol of the uninstall entry's command in C:"
    expect_clean_end "$first"
    temp_copy="C:\\${NM_USER_TEMP//\//\\}\\uninstall.exe"
    grep -q -F "Run: () $temp_copy \"PATHVERSION" "$first" \
        || fail "the uninstall entry's command did not relaunch $temp_copy"
    relaunched=$(installed_protocol)
    [ -n "$relaunched" ] || fail "no protocol of the relaunched uninstaller"
    grep -q -F "CLI: \"$temp_copy\" PATHVERSION" "$relaunched" || fail "the uninstall did not run from $temp_copy"
    expect_clean_end "$relaunched"
    expect_line "$relaunched" '^End processing jobs'
}

reg_value() {
    wine reg query "$1" /v "$2" /reg:32 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

installed_protocol() {
    find "$NM_DRIVE_C/users" -path '*Quorin/Nivelmark-4.0/nivelmark-protocol.txt' 2>/dev/null | head -1
}

# Lines of the snapshot BEFORE that AFTER lacks ("< line") and lines that
# AFTER has in addition ("> line").
snapshot_changes() {
    LC_ALL=C comm -3 "$1" "$2" | sed -e 's/^\t/> /' -e t -e 's/^/< /'
}

# Fails unless the snapshot AFTER holds what BEFORE held (after an uninstall,
# or after a run that must change nothing). Allowed are only, by their full
# lines: the protocol copy below the user's application data with its two
# folders, and the protocol of a process started in drive C. Further allowed
# lines (exact) may follow as arguments.
expect_no_leftovers() {
    snapshot_changes "$1" "$2" > "$NM_WORK/leftovers.diff"
    shift 2
    roaming="./$NM_USER_DIR/AppData/Roaming/Quorin"
    if grep -v -x -F -e "> dir:$roaming" -e "> dir:$roaming/Nivelmark-4.0" \
        -e "> file:$roaming/Nivelmark-4.0/nivelmark-protocol.txt" -e '> file:./nivelmark-protocol.txt' \
        ${1+"${@/#/-e}"} "$NM_WORK/leftovers.diff" >&2; then
        fail "something is left behind or gone that was not so before (the lines above)"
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

# The last run in a protocol ended as it should: its start line is followed
# by an exit line with the same run identifier, and no crash ended it.
expect_clean_end() {
    start=$(grep -a -n 'Start installer 32bit \[' "$1" | tail -1)
    [ -n "$start" ] || fail "no start line in $1"
    id=$(echo "$start" | sed 's/.*\[\([0-9a-f]*\)\].*/\1/')
    tail -n +"${start%%:*}" "$1" | tr -d '\r' | grep -q -F -x -- "---------- exit [$id] ----------" \
        || fail "the run [$id] did not reach its exit line: $1"
    ! tail -n +"${start%%:*}" "$1" | grep -a -q '^Abort installer' || fail "the run [$id] crashed: $1"
}

# Runs the setup from folder DIR with the arguments given and prints the
# protocol of that run alone; the run must end cleanly, with exit code 0 or
# the code a caller names for the call (expected_code=3 run_for_protocol ...).
run_for_protocol() {
    dir=$1
    shift
    forget_protocols "$dir"
    status=0
    run_setup "$dir" "$@" >&2 || status=$?
    [ "$status" = "${expected_code:-0}" ] || fail "$* exit code $status, expected ${expected_code:-0}"
    protocol=$(run_protocol "$dir")
    expect_clean_end "$protocol"
    echo "$protocol"
}

