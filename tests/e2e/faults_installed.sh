# Faults met by an existing installation end the run cleanly: the fault's
# exit code (2 a failed job, 3 no installation), the exit line in the protocol, the protocol naming the cause, and a later
# run still finishes the job. Covered: a program file held open during an
# update, the mode detection and the uninstall after the program folder was
# deleted by hand, and a journal naming files and folders that are gone. Each case ends with the
# prefix as it was before the install.
NM_TEST=faults_installed
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_faults.sh"
. "$(dirname "$0")/lib_wizard.sh"

# The Wine process of this prefix that runs COMMAND, once it runs.
wait_for_process() {
    for attempt in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
        for pid in $(pgrep -f "$1" || true); do
            if tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -q -x "WINEPREFIX=$WINEPREFIX"; then
                echo "$pid"
                return 0
            fi
        done
        sleep 0.5
    done
    return 1
}

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/base.txt"

# d. The installed program held open during an update of a newer package:
# cmd keeps the file it reads from open without write sharing. The copy
# fails with a sharing violation and the requester; the update falls back
# and leaves the file as it was. Once the file is free, the update goes
# through.
install_completely "$pkg"
newer=$(make_package 4.0.2)
holder='ping -n 120 127.0.0.1'
printf '%s > nul < "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\Nivelmark.exe"\r\n' "$holder" \
    > "$NM_DRIVE_C/hold.bat"
# It ends by the kill below, which is no failure. It begins the session on
# the display, which the update joins.
new_display_session
(cd "$NM_DRIVE_C" && on_display wine cmd /c 'C:\hold.bat' >/dev/null 2>&1 || true) &
holder_job=$!
nm_at_exit='wineserver -k 2>/dev/null'
pid=$(wait_for_process "$holder") || fail "d: nothing holds the program file open"
forget_protocols "$newer"
# Not run_setup: its wait for the prefix's processes would wait for the
# holder. The requesters of the failed copy get the answer they get without
# a display; the update falls back to its welcome page, which Cancel ends.
answer_boxes=1
same_session=1 start_setup "$newer" SILENT UPDATE CPAPP
wait_page 3
answer_boxes=
press "$(cancel_label)"
status=0
wait "$setup_pid" || status=$?
setup_pid=
[ $status = 2 ] || fail "d: update exit code $status, expected 2 (a failed job)"
kill -0 "$pid" 2>/dev/null || fail "d: the holder ended before the update did"
protocol=$(run_protocol "$newer")
expect_clean_end "$protocol"
expect_line "$protocol" '^error<>: Win32Err=32'
expect_line "$protocol" 'File already in use.'
expect_line "$protocol" '^error<>: Silent-Installation cancled. Fallback to standard-install mode.'
grep -a -q 'VER: Nivelmark 4.0.1' "$app/Nivelmark.exe" || fail "d: the held file changed"
# Ends the holder with every other process of this prefix.
wineserver -k
wineserver -w
wait "$holder_job"
nm_at_exit=
rm -f "$NM_DRIVE_C/hold.bat"
protocol=$(run_for_protocol "$newer" SILENT UPDATE CPAPP)
expect_line "$protocol" '^End processing jobs'
grep -a -q 'VER: Nivelmark 4.0.2' "$app/Nivelmark.exe" || fail "d: the update did not bring Nivelmark.exe 4.0.2"
uninstall_to_base d

# e. The program folder deleted by hand, uninstaller and all: the setup of
# the package uninstalls; the missing folder is only a warning, and the
# registry entries and the shortcuts go.
# Before the uninstall, the mode detection takes the product for not
# installed: an update finds no installation, a run without a mode keyword
# installs (tried dry; it makes nothing).
install_completely "$pkg"
rm -r "$app"
missing_folder_line='^error<>: SoftwareInstallDir "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0" defined, but not exists'
protocol=$(wizard_page=17 expected_code=3 run_for_protocol "$pkg" DRY SILENT UPDATE)
expect_line "$protocol" "$missing_folder_line"
expect_line "$protocol" '^error<>: Missing installation for update'
! grep -q '^Begin processing' "$protocol" || fail "e: an update ran jobs without an installation"
protocol=$(run_for_protocol "$pkg" DRY SILENT)
expect_line "$protocol" "$missing_folder_line"
expect_line "$protocol" 'DRY Copy Nivelmark.exe'
expect_line "$protocol" '^End processing jobs'
[ ! -e "$app" ] || fail "e: the dry install made the program folder"
protocol=$(run_for_protocol "$pkg" SILENT UNINSTALL)
expect_line "$protocol" '^warn<>: "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0" is not exists'
expect_line "$protocol" '^Registry_RemSoftwareItem'
expect_line "$protocol" '^Registry_RemAppInstall'
expect_line "$protocol" '^End processing jobs'
expect_base e

# f. Files and folders of the journal deleted by hand: each is a warning,
# the rest goes as usual.
install_completely "$pkg"
rm "$NM_DRIVE_C/users/Public/Desktop/Nivelmark 4.0.lnk"
rm -r "$NM_DRIVE_C/ProgramData/Nivelmark"
# The system folder of the 32-bit setup.
rm "$NM_DRIVE_C/windows/syswow64/quorin-codec.dll"
uninstall_to_base f
for gone in 'C:\\users\\Public\\Desktop\\Nivelmark 4.0.lnk' 'C:\\ProgramData\\Nivelmark' \
    'C:\\windows\\system32\\quorin-codec.dll'; do
    expect_line "$(installed_protocol)" "^warn<>: \"$gone\" is not exists"
done
echo "PASS faults_installed"
