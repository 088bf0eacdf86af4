# Faults during a silent install, update or uninstall end the run cleanly:
# exit code 0, the exit line in the protocol, the protocol naming the cause,
# and a later run still finishes the job. Covered: a package without its
# "current" folder, a program folder on a CD-ROM drive, a drive without
# free space, a program file held open during an update, an uninstall after
# the program folder was deleted by hand, and a journal naming files that
# are gone. Each case ends with the uninstall, which must leave the prefix
# as it was before the case.
NM_TEST=faults
. "$(dirname "$0")/lib_wine.sh"
own_user_folders

app="$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0"
current_version='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion'
product_key='HKLM\SOFTWARE\Quorin\Nivelmark\4.0'
uninstall_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0'
program_files=$(reg_value "$current_version" ProgramFilesDir)

# Runs the setup from a folder; prints the protocol of that run, which must
# have ended cleanly with exit code 0.
setup_run() {
    dir=$1
    shift
    forget_protocols "$dir"
    run_setup "$dir" "$@" >&2 || fail "$* exit code $?"
    protocol=$(run_protocol "$dir")
    expect_clean_end "$protocol"
    echo "$protocol"
}

# A silent install that finishes; then nothing is missing.
install_completely() {
    protocol=$(setup_run "$1" SILENT)
    expect_line "$protocol" '^End processing jobs'
    ! grep -q 'Silent-Installation cancled' "$protocol" || fail "the install fell back to the wizard"
    [ -f "$app/Nivelmark.exe" ] || fail "no Nivelmark.exe after a complete install"
}

expect_not_installed() {
    [ ! -e "$app/Nivelmark.exe" ] || fail "$1: Nivelmark.exe was installed"
    [ -z "$(reg_value "$product_key" path)" ] || fail "$1: the product key was written"
    [ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "$1: the uninstall entry was written"
}

# The uninstall through the entry; the prefix is then as before the case.
uninstall_to_base() {
    forget_protocols "$NM_DRIVE_C"
    run_uninstall_entry
    protocol=$(installed_protocol)
    [ -n "$protocol" ] || fail "$1: no protocol of the uninstall"
    expect_clean_end "$protocol"
    expect_line "$protocol" '^End processing jobs'
    snapshot "$NM_WORK/after.txt"
    expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"
}

set_program_files() {
    wine reg add "$current_version" /v ProgramFilesDir /d "$1" /f /reg:32 >/dev/null 2>&1 \
        || fail "cannot set ProgramFilesDir"
}

# A Wine drive LETTER of KIND (cdrom, hd) on a Unix folder; Wine's mount
# manager reads the kinds when the prefix starts.
add_drive() {
    ln -s "$3" "$WINEPREFIX/dosdevices/$1:"
    wine reg add 'HKLM\Software\Wine\Drives' /v "$1:" /d "$2" /f /reg:64 >/dev/null 2>&1 || fail "cannot add drive $1:"
    wineserver -w
}

remove_drive() {
    wine reg delete 'HKLM\Software\Wine\Drives' /v "$1:" /f /reg:64 >/dev/null 2>&1 || true
    rm -f "$WINEPREFIX/dosdevices/$1:"
    wineserver -w
}

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/base.txt"

# a. No "current" folder: no program file job is even added; the first
# copy that needs the folder fails and the silent run falls back.
mv "$pkg/current" "$pkg/current.away"
protocol=$(setup_run "$pkg" SILENT)
! grep -q '^Pat: "\*\.exe;\*\.dll"' "$protocol" || fail "a: program files copied from a missing folder"
expect_line "$protocol" '^error<>: attr: "current\\personal": 2, '
expect_line "$protocol" 'Silent-Installation cancled. Fallback to standard-install mode.'
expect_not_installed a
mv "$pkg/current.away" "$pkg/current"
install_completely "$pkg"
uninstall_to_base a

# b. The program folder on a CD-ROM drive: no silent destination, nothing
# written; with the program folder back on C: the install goes through.
mkdir -p "$NM_WORK/cdrom/Programs"
add_drive e cdrom "$NM_WORK/cdrom"
set_program_files 'E:\Programs'
protocol=$(setup_run "$pkg" SILENT)
expect_line "$protocol" '^warn<>: Cannot get destination-path for silent install. Fallback to standard-install mode.'
! grep -q '^Begin processing' "$protocol" || fail "b: jobs ran without a destination"
[ -z "$(ls -A "$NM_WORK/cdrom/Programs")" ] || fail "b: something was written to the CD-ROM drive"
expect_not_installed b
set_program_files "$program_files"
remove_drive e
install_completely "$pkg"
uninstall_to_base b

# c. The program folder on a drive without free space (ramfs reports none):
# no silent destination. The same drive is taken when nothing is required
# (APPSIZE 0, tried dry), so the space is what turned it down.
mkdir -p "$NM_WORK/full"
if mount -t ramfs ramfs "$NM_WORK/full" 2>/dev/null; then
    trap 'umount "$NM_WORK/full" 2>/dev/null || true' EXIT
    mkdir -p "$NM_WORK/full/Programs"
    add_drive d hd "$NM_WORK/full"
    set_program_files 'D:\Programs'
    protocol=$(setup_run "$pkg" SILENT)
    expect_line "$protocol" '^warn<>: Cannot get destination-path for silent install. Fallback to standard-install mode.'
    expect_not_installed c
    protocol=$(setup_run "$pkg" DRY SILENT APPSIZE 0)
    expect_line "$protocol" '^Dst: "D:\\Programs\\Quorin\\Nivelmark-4.0"'
    expect_line "$protocol" '^End processing jobs'
    set_program_files "$program_files"
    remove_drive d
    umount "$NM_WORK/full"
    trap - EXIT
    install_completely "$pkg"
    uninstall_to_base c
else
    echo "skipped: c (no free space) needs a ramfs mount, which is not allowed here"
fi

# d. The installed program held open during an update of a newer package:
# cmd keeps a file that it reads from open without write sharing. The copy
# fails with a sharing violation and the requester; the update falls back.
install_completely "$pkg"
newer=$(make_package 4.0.2)
printf 'ping -n 120 127.0.0.1 > nul < "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\Nivelmark.exe"\r\n' \
    > "$NM_DRIVE_C/hold.bat"
(cd "$NM_DRIVE_C" && wine cmd /c 'C:\hold.bat' >/dev/null 2>&1) &
holder=
for attempt in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    for pid in $(pgrep -f 'ping -n 120 127.0.0.1' || true); do
        tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null | grep -q -x "WINEPREFIX=$WINEPREFIX" && holder=$pid
    done
    [ -n "$holder" ] && break
    sleep 0.5
done
[ -n "$holder" ] || fail "d: the program file could not be held open"
forget_protocols "$newer"
(cd "$newer" && wine "$NM_EXE" SILENT UPDATE CPAPP) || fail "d: update exit code $?"
protocol=$(run_protocol "$newer")
expect_clean_end "$protocol"
expect_line "$protocol" '^error<>: Win32Err=32'
expect_line "$protocol" 'File already in use.'
expect_line "$protocol" 'Silent-Installation cancled. Fallback to standard-install mode.'
grep -a -q 'VER: Nivelmark 4.0.1' "$app/Nivelmark.exe" || fail "d: the held file changed"
# The holder and the processes of the prefix end; the update then goes through.
wineserver -k
wineserver -w
wait
rm -f "$NM_DRIVE_C/hold.bat"
protocol=$(setup_run "$newer" SILENT UPDATE CPAPP)
expect_line "$protocol" '^End processing jobs'
grep -a -q 'VER: Nivelmark 4.0.2' "$app/Nivelmark.exe" || fail "d: the update did not bring Nivelmark.exe 4.0.2"
uninstall_to_base d

# e. The program folder deleted by hand, uninstaller and all: the setup of
# the package uninstalls; the missing folder is only a warning, and the
# registry entries and shortcuts go.
install_completely "$pkg"
rm -rf "$app"
protocol=$(setup_run "$pkg" SILENT UNINSTALL)
expect_line "$protocol" '^warn<>: "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0" is not exists'
expect_line "$protocol" '^Registry_RemSoftwareItem'
expect_line "$protocol" '^Registry_RemAppInstall'
expect_line "$protocol" '^End processing jobs'
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"

# f. Files and folders of the journal deleted by hand: each is a warning,
# the rest goes as usual.
install_completely "$pkg"
rm "$NM_DRIVE_C/users/Public/Desktop/Nivelmark 4.0.lnk"
rm -r "$NM_DRIVE_C/ProgramData/Nivelmark"
# The 32-bit setup's system folder.
rm "$NM_DRIVE_C/windows/syswow64/quorin-codec.dll"
uninstall_to_base f
for gone in 'C:\\users\\Public\\Desktop\\Nivelmark 4.0.lnk' 'C:\\ProgramData\\Nivelmark' \
    'C:\\windows\\system32\\quorin-codec.dll'; do
    expect_line "$(installed_protocol)" "^warn<>: \"$gone\" is not exists"
done
echo "PASS faults"
