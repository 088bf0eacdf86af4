# Every run reports its outcome as its exit code: 0 for each mode's
# success, and its own code for each class of failure (README, "Exit
# codes"). UNATTENDED runs end every fallback without a window and without
# waiting: every run here has no display and a time limit. INSTALLDIR
# installs where it says, a refused one ends with the destination code. A
# failed end-of-run copy keeps the protocol, and the uninstall entry
# carries the values that deployment tools read. One prefix for all steps:
# first the failures on an empty machine, then the modes in order. The
# attended runs that reach the wizard end on its page with Cancel.
NM_TEST=exit_codes
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

readonly ok=0 arguments=1 job_failed=2 installation_missing=3 destination_refused=4 relaunch_failed=5

pkg=$(make_package 4.0.1)
titles='C:\Titles\Nivelmark'
app="$NM_DRIVE_C/Titles/Nivelmark"
uninstall_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0'

# Runs the setup from the package with the arguments given, under a time
# limit; fails unless it ends with CODE. The protocol of the run is then in
# $protocol.
expect_code() {
    code=$1
    shift
    forget_protocols "$pkg"
    status=0
    run_setup "$pkg" "$@" >/dev/null || status=$?
    [ $status = "$code" ] || fail "$*: exit code $status, expected $code"
    protocol=$(run_protocol "$pkg")
    expect_clean_end "$protocol"
    if [ "$code" = 0 ]; then
        ! grep -q '^error<>: Exit code' "$protocol" || fail "$*: a run that succeeded names an exit code"
    else
        expect_line "$protocol" "^error<>: Exit code $code: "
    fi
}

# An unattended run that fell back never reaches the wizard.
expect_no_wizard() {
    ! grep -q '^\(Install\|Update\|ExtraPack\|Uninstall\) Mode' "$protocol" || fail "$1: the wizard ran"
}

# The uninstall entry's quiet command as Windows runs it (through a batch
# file, which waits for the program); prints its exit code.
run_quiet_uninstall() {
    command=$(reg_value "$uninstall_key" QuietUninstallString)
    [ -n "$command" ] || fail "no QuietUninstallString"
    printf '%s\r\nexit %%ERRORLEVEL%%\r\n' "$command" > "$NM_DRIVE_C/quiet-uninstall.bat"
    status=0
    (cd "$NM_DRIVE_C" && timeout 300 wine cmd /c 'C:\quiet-uninstall.bat') >/dev/null 2>&1 || status=$?
    wineserver -w
    rm -f "$NM_DRIVE_C/quiet-uninstall.bat"
    [ $status != 124 ] || fail "the quiet uninstall hung"
    echo $status
}

# 1. Arguments that cannot be read. Attended, the run goes on without them;
# unattended, it does nothing, even when only its command line names it.
wizard_page=1 expect_code $arguments BOGUSWORD
expect_line "$protocol" 'ArgsErr: Unknown |BOGUSWORD|'
expect_code $arguments UNATTENDED BOGUSWORD
expect_line "$protocol" '^error<>: Unattended run with unreadable arguments: nothing done'
expect_no_wizard "unreadable command line"
! grep -q 'Use silent mode' "$protocol" || fail "an unattended run with unreadable arguments went on"
expect_code $arguments UNATTENDED SCRIPT 'C:\missing-script.txt'
expect_line "$protocol" '^error<>: Cannot read args from C:\\missing-script.txt'
expect_line "$protocol" '^error<>: Unattended run with unreadable arguments: nothing done'

# 2. No installation for an update, an extra pack or an uninstall. A range
# of billions of versions is refused at once instead of exhausting memory.
expect_code $installation_missing UNATTENDED UPDATE
expect_line "$protocol" '^error<>: Missing installation for update'
expect_line "$protocol" '^warn<>: Unattended: no wizard after the fallback (installation missing)'
expect_no_wizard update
expect_code $installation_missing UNATTENDED EXTRAPACK ExtraPackMinVer 3.0 ExtraPackMaxVer 4.0
expect_line "$protocol" '^error<>: Missing installation for extra-pack'
expect_code $installation_missing UNATTENDED EXTRAPACK ExtraPackMaxVer 4000000000.0
expect_line "$protocol" '^error<>: ExtraPack version range 0.0 - 4000000000.0 spans more than 100 major versions'
! grep -q 'Find App' "$protocol" || fail "a version of a refused range was tried"
expect_code $installation_missing UNATTENDED SPCP
expect_line "$protocol" '^error<>: Missing Registry_SoftwareInstallDir'
# SILENT alone falls back to the wizard's page of the missing installation.
wizard_page=17 expect_code $installation_missing SILENT UPDATE
expect_line "$protocol" '^Update Mode'

# 3. A destination refused: INSTALLDIR on a drive that does not exist, or
# below a file.
expect_code $destination_refused UNATTENDED INSTALLDIR 'Q:\Nivelmark'
expect_line "$protocol" '^warn<>: Cannot find Drive "Q:\\"'
expect_line "$protocol" '^warn<>: Cannot get destination-path for silent install. Fallback to standard-install mode.'
expect_line "$protocol" '^warn<>: Unattended: no wizard after the fallback (no destination)'
expect_no_wizard "refused destination"
echo blocker > "$NM_DRIVE_C/blocker"
expect_code $destination_refused UNATTENDED INSTALLDIR 'C:\blocker\Nivelmark'
expect_line "$protocol" '^warn<>: "C:\\blocker" is not a directory'
rm "$NM_DRIVE_C/blocker"
[ ! -e "$app" ] && [ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "a refused destination installed something"

# 4. A job that fails: the package lacks its "current" folder. Unattended,
# the requesters of the failure answer themselves and are logged.
mv "$pkg/current" "$pkg/current.away"
expect_code $job_failed UNATTENDED INSTALLDIR "$titles"
expect_line "$protocol" '^error<>: Silent-Installation cancled. Fallback to standard-install mode.'
expect_line "$protocol" '^warn<>: Unattended: no wizard after the fallback (jobs failed)'
expect_no_wizard "failed job"
# The offer of a support mail after the failed copy took Cancel and logged it.
expect_line "$protocol" '^------>> Cancel <<------'
mv "$pkg/current.away" "$pkg/current"
rm -rf "$NM_DRIVE_C/Titles"
wine reg delete "$uninstall_key" /f /reg:32 >/dev/null 2>&1 || true
wine reg delete 'HKLM\SOFTWARE\Quorin' /f /reg:32 >/dev/null 2>&1 || true

# 5. The end-of-run copy fails (a file stands where the maker's folder of
# the copy goes): the protocol stays where it was written, whole.
roaming=$(find "$NM_DRIVE_C/users" -maxdepth 3 -path '*/AppData/Roaming' | head -1)
[ -n "$roaming" ] || fail "no application data folder in the prefix"
maker_dir="$roaming/Quorin"
rm -rf "$maker_dir"
echo blocker > "$maker_dir"
expect_code $ok DRY UNATTENDED
[ "$protocol" = "$(protocol_in "$pkg")" ] || fail "the protocol of a failed copy is not where it was written"
expect_line "$protocol" '^Copy Protocol to '
expect_line "$protocol" '^Use silent mode'
rm "$maker_dir"

# 6. Each mode's success. The install goes into the INSTALLDIR folder.
expect_code $ok UNATTENDED INSTALLDIR "$titles"
[ -f "$app/Nivelmark.exe" ] && [ -f "$app/uninstall.exe" ] || fail "nothing installed in $titles"
[ ! -e "$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0" ] || fail "the default folder was made beside INSTALLDIR"
[ "$(reg_value 'HKLM\SOFTWARE\Quorin\Nivelmark\4.0' path)" = "$titles" ] || fail "the product key does not name $titles"
[ "$(reg_value "$uninstall_key" InstallLocation)" = 'C:\Titles' ] || fail "InstallLocation is not the parent of $titles"

# The entry's values for deployment tools and the settings page. The size
# is that of the files when the entry was written: "ops.txt", written
# after it, may be left out.
[ "$(reg_value "$uninstall_key" QuietUninstallString)" = "$(reg_value "$uninstall_key" UninstallString) unattended" ] \
    || fail "QuietUninstallString is not UninstallString with \" unattended\""
[ "$(reg_value "$uninstall_key" NoModify)" = 0x1 ] || fail "NoModify"
[ "$(reg_value "$uninstall_key" NoRepair)" = 0x1 ] || fail "NoRepair"
size=$(reg_value "$uninstall_key" EstimatedSize)
total=$(find "$app" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
ops=$(stat -c %s "$app/ops.txt")
high=$(( (total + 1023) / 1024 ))
low=$(( (total - ops + 1023) / 1024 ))
[ -n "$size" ] && [ $((size)) -ge $low ] && [ $((size)) -le $high ] \
    || fail "EstimatedSize $size is not the KiB of the installed files ($low to $high)"
wine uninstaller --list 2>/dev/null | tr -d '\r' | grep -q 'Quorin Nivelmark 4.0' \
    || fail "Wine's list of installed programs lacks the entry"

expect_code $ok UNATTENDED UPDATE
expect_line "$protocol" '^End processing jobs'
expect_code $ok UNATTENDED EXTRAPACK ExtraPackMinVer 4.0 ExtraPackMaxVer 4.0 ExtraPackName ExtraTitles
[ "$(reg_value 'HKLM\SOFTWARE\Quorin\Nivelmark\4.0' ExtraTitles)" = 1 ] || fail "the extra pack did not mark the installation"

# 7. The uninstall. The first process ends with the start of its copy in
# the temporary folder: when a folder stands where the copy goes, with the
# relaunch code.
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')" 2>/dev/null)
[ -n "$temp" ] && [ -d "$temp" ] || fail "no temporary folder of the prefix"
copy_target="$temp/uninstall.exe"
rm -f "$copy_target"
mkdir "$copy_target"
status=$(run_quiet_uninstall)
[ "$status" = $relaunch_failed ] || fail "uninstall without its copy: exit code $status, expected $relaunch_failed"
rmdir "$copy_target"
[ -f "$app/Nivelmark.exe" ] || fail "the uninstall went on without its copy"
rm -f "$(installed_protocol)"
status=$(run_quiet_uninstall)
[ "$status" = $ok ] || fail "quiet uninstall: exit code $status"
[ ! -e "$app" ] || fail "the quiet uninstall left the program folder"
[ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "the quiet uninstall left the entry"
# The copy ran unattended too, and succeeded.
protocol=$(installed_protocol)
[ -n "$protocol" ] || fail "no protocol of the uninstall"
expect_line "$protocol" '^CLI: .*uninstall silent unattended'
expect_line "$protocol" '^End processing jobs'
! grep -q '^error<>: Exit code' "$protocol" || fail "the uninstall's copy failed"
expect_clean_end "$protocol"
echo "PASS exit_codes"
