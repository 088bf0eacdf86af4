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

forget_crash() {
    rm -f "$protocol" "$dumps"/*.dmp "$pkg/nivelmark-protocol.txt" "$NM_DRIVE_C"/users/*/Temp/nivelmark-protocol.txt
}

# A silent, unattended run whose jobs crash as KIND says -> exit code.
# crash_install KIND [ARGUMENT ...]
crash_install() {
    kind=$1
    shift
    forget_crash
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

# An attended run shows the report's box to a person (here: Xvfb and
# xdotool), also without dbghelp; OK ends the run with the crash code.
exec 5>"$NM_WORK/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >"$NM_WORK/xvfb.log" 2>&1 &
xvfb=$!
exec 5>&-
nm_at_exit="kill $xvfb 2>/dev/null"
for _ in $(seq 50); do [ -s "$NM_WORK/display" ] && break; sleep 0.1; done
[ -s "$NM_WORK/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(cat "$NM_WORK/display")"
forget_crash
(cd "$pkg" && WINEDLLOVERRIDES="$WINEDLLOVERRIDES;dbghelp=d" NM_TEST_CRASH=write timeout 300 \
    wine nivelmark-setup.exe SILENT) >/dev/null 2>&1 &
run=$!
box=$(timeout 120 xdotool search --sync --name 'Quorin - Fatal Error \(FrwVersion=42\)' | head -1) \
    || fail "no report box on the screen"
xdotool windowfocus --sync "$box" key Return
status=0
wait $run || status=$?
wineserver -w
[ $status = 6 ] || fail "attended crash: exit code $status, expected 6"
expect_line "$protocol" '^ERROR: Error while initializing dbghelp.dll'
! ls "$dumps"/*.dmp >/dev/null 2>&1 || fail "no dbghelp: a dump was written"
kill $xvfb
nm_at_exit=
unset DISPLAY
clear_dump_mode HKCU

# The support mail, handed to a recording mail client: the protocol goes
# zipped, as "<protocol>-00.zip", for the user to see before it is sent.
client='HKLM\Software\Clients\Mail'
mapi_dll="Z:$(dirname "$NM_EXE")/tests/fixtures/fake_mapi/nm-fake-mapi.dll"
wine reg add "$client" /ve /d 'Nivelmark Test Mail' /f /reg:32 >/dev/null
wine reg add "$client\\Nivelmark Test Mail" /v DLLPath /d "$mapi_dll" /f /reg:32 >/dev/null
rm -f "$NM_DRIVE_C/mapi.log"
[ "$(NM_FAKE_MAPI_LOG='C:\mapi.log' crash_install mail)" = 0 ] || fail "mail: the run did not finish"
log=$(tr -d '\r' < "$NM_DRIVE_C/mapi.log")
grep -q -x 'send session=42 flags=8' <<<"$log" || fail "mail: not sent for the user to see first: $log"
grep -q -x 'to=1|support@quorin.example|SMTP:support@quorin.example' <<<"$log" || fail "mail: recipient: $log"
attachment=$(sed -n 's/^file=\(.*\)|nivelmark-protocol-00\.zip$/\1/p' <<<"$log")
[ -n "$attachment" ] || fail "mail: no nivelmark-protocol-00.zip attached: $log"
archive="$NM_DRIVE_C/$(echo "${attachment#C:\\}" | tr '\\' /)"
unzip -tq "$archive" >/dev/null || fail "mail: unzip does not accept $archive"
unzip -p "$archive" nivelmark-protocol.txt | grep -a -q 'Start installer 32bit' || fail "mail: the archive lacks the protocol"
wine reg delete "$client" /f /reg:32 >/dev/null
echo "crash reports: every kind reported, dumped and ended with the crash code; the mail carries the protocol"
