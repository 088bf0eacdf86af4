# A crash while a silent install runs its jobs (the crash build's job
# crashes as NM_TEST_CRASH says): the run ends with the crash code, its
# protocol copy holds the report, and one minidump of the crash lies in the
# user's crash-report folder.
NM_TEST=crash_report
. "$(dirname "$0")/lib_wine.sh"

crash_exe="$(dirname "$NM_EXE")/nivelmark-setup-crashtest.exe"
[ -f "$crash_exe" ] || fail "no crash build beside $NM_EXE"
! strings "$NM_EXE" | grep -q NM_TEST_CRASH || fail "the shipped program carries the crash build's job"
pkg=$(make_package 4.0.1)
cp "$crash_exe" "$pkg/nivelmark-setup.exe"
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null

appdata=$(echo "$NM_DRIVE_C"/users/*/AppData/Roaming)
dumps="$appdata/Quorin/CrashReport"
protocol="$appdata/Quorin/Nivelmark-4.0/nivelmark-protocol.txt"
set_dump_mode() {  # ROOT VALUE [TYPE]
    wine reg add "$1\\Software\\Quorin" /v DumpMode /t "${3:-REG_DWORD}" /d "$2" /f /reg:32 >/dev/null
}
clear_dump_mode() {
    wine reg delete "$1\\Software\\Quorin" /v DumpMode /f /reg:32 >/dev/null 2>&1 || true
}

# A silent, unattended run whose jobs crash as KIND says -> exit code.
# crash_install KIND [ARGUMENT ...]
crash_install() {
    kind=$1
    shift
    rm -f "$protocol" "$dumps"/*.dmp "$pkg/nivelmark-protocol.txt" "$NM_DRIVE_C"/users/*/Temp/nivelmark-protocol.txt
    status=0
    (cd "$pkg" && NM_TEST_CRASH=$kind timeout 300 wine nivelmark-setup.exe SILENT UNATTENDED "$@") >/dev/null 2>&1 \
        || status=$?
    wineserver -w
    echo $status
}

expect_report() {  # KIND HEADER
    [ -f "$protocol" ] || fail "$1: no protocol copy"
    for line in "$2" '### Crash-Thread 0x' 'SymInit: Symbol-SearchPath: ' '^---$' 'Write Dump-File: ' \
        'Abort installer' 'Exit code 6: '; do
        grep -q -e "$line" "$protocol" || fail "$1: no line '$line' in the protocol copy"
    done
    grep -q -E '^(0000000000[0-9a-f]{6} \(|.* \([0-9]+\): )' "$protocol" || fail "$1: no stack line"
    ! grep -q 'SRV\*' "$protocol" || fail "$1: a symbol server in the search path"
}

set_dump_mode HKCU 0x002
while read -r kind code header parameters; do
    status=$(crash_install "$kind")
    [ "$status" = 6 ] || fail "$kind: exit code $status, expected 6 (a crash)"
    expect_report "$kind" "$header"
    set -- "$dumps"/nivelmark-setup-*--20*.dmp
    [ $# = 1 ] && [ -f "$1" ] || fail "$kind: expected one dump named nivelmark-setup-<version>--<time>.dmp, found: $*"
    python3 "$NM_SOURCE/tests/e2e/minidump_check.py" "$1" "$code" $parameters || fail "$kind: the dump"
done <<'CASES'
write c0000005 ACCESS_VIOLATION.write.to.0x10 1 10
read c0000005 ACCESS_VIOLATION.read.from.0x10 0 10
divide c0000094 INTEGER-DIVIDE-BY-ZERO
breakpoint 80000003 BREAK-POINT
illegal c000001d ILLEGAL-INSTRUCTION
recursion c00000fd STACK-OVERFLOW
custom e0004e4d Exception.0xe0004e4d
thread-write c0000005 ACCESS_VIOLATION.write.to.0x10 1 10
CASES

# The user's "never" wins over the machine's "always"; a text is no mode.
set_dump_mode HKLM 0x002
set_dump_mode HKCU 0x000
[ "$(crash_install write)" = 6 ] || fail "dump mode 0: not the crash code"
expect_line "$protocol" 'ACCESS_VIOLATION write to 0x10'
! ls "$dumps"/*.dmp >/dev/null 2>&1 || fail "dump mode 0 in HKCU: a dump was written"
grep -q 'Write Dump-File' "$protocol" && fail "dump mode 0: the protocol names a dump"
clear_dump_mode HKLM
set_dump_mode HKCU 2 REG_SZ
[ "$(crash_install write)" = 6 ] || fail "text dump mode: not the crash code"
ls "$dumps"/*.dmp >/dev/null 2>&1 || fail "a text DumpMode was not ignored: the first report writes its dump"
clear_dump_mode HKCU

# Without the system's debug-help library: the error line, the report's
# frame, no dump.
set_dump_mode HKCU 0x002
[ "$(WINEDLLOVERRIDES="$WINEDLLOVERRIDES;dbghelp=d" crash_install write)" = 6 ] || fail "no dbghelp: not the crash code"
expect_line "$protocol" '^ERROR: Error while initializing dbghelp.dll'
expect_line "$protocol" '### Crash-Thread 0x'
expect_line "$protocol" '^Abort installer'
! ls "$dumps"/*.dmp >/dev/null 2>&1 || fail "no dbghelp: a dump was written"

# A crash while an update runs keeps its report in the protocol copy.
[ "$(crash_install none)" = 0 ] || fail "the install with the crash build did not finish"
[ "$(crash_install write UPDATE CPAPP)" = 6 ] || fail "update: not the crash code"
expect_report update 'ACCESS_VIOLATION write to 0x10'
expect_line "$protocol" 'InstallMode \[3, 0x3\]'
clear_dump_mode HKCU
echo "crash reports: every kind reported, dumped and ended with the crash code"
