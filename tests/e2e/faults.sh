# Faults before any file is installed end the silent install cleanly:
# exit code 0, the exit line in the protocol, the protocol naming the cause,
# nothing installed, and a later run still installs. Covered: a package
# without its "current" folder, a program folder on a CD-ROM drive, and a
# program folder on a drive without free space. Each case ends with the
# uninstall of the later install, which leaves the prefix as it was.
NM_TEST=faults
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_faults.sh"

current_version='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion'
program_files=$(reg_value "$current_version" ProgramFilesDir)

set_program_files() {
    wine reg add "$current_version" /v ProgramFilesDir /d "$1" /f /reg:32 >/dev/null 2>&1 \
        || fail "cannot set ProgramFilesDir"
}

# Wine drive LETTER of KIND (cdrom, hd) on a Unix folder. Wine's mount
# manager, a 64-bit program, reads the kinds from its registry view when
# the prefix starts.
add_drive() {
    ln -s "$3" "$WINEPREFIX/dosdevices/$1:"
    wine reg add 'HKLM\Software\Wine\Drives' /v "$1:" /d "$2" /f /reg:64 >/dev/null 2>&1 || fail "cannot add drive $1:"
    wineserver -w
}

remove_drive() {
    wine reg delete 'HKLM\Software\Wine\Drives' /v "$1:" /f /reg:64 >/dev/null 2>&1 || true
    rm -f "$WINEPREFIX/dosdevices/$1:"
}

no_destination_line='^warn<>: Cannot get destination-path for silent install. Fallback to standard-install mode.'

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/base.txt"

# a. No "current" folder: no program file job is even added; the first
# copy that needs the folder fails and the silent run falls back.
mv "$pkg/current" "$pkg/current.away"
protocol=$(run_for_protocol "$pkg" SILENT)
! grep -q '^Pat: "\*\.exe;\*\.dll"' "$protocol" || fail "a: program files copied from a missing folder"
expect_line "$protocol" '^error<>: attr: "current\\personal": 2, '
expect_line "$protocol" '^error<>: Silent-Installation cancled. Fallback to standard-install mode.'
expect_not_installed a
mv "$pkg/current.away" "$pkg/current"
install_completely "$pkg"
uninstall_to_base a

# b. The program folder on a CD-ROM drive: no silent destination and
# nothing written; with the program folder back on C: the install goes
# through.
mkdir -p "$NM_WORK/cdrom/Programs"
add_drive e cdrom "$NM_WORK/cdrom"
set_program_files 'E:\Programs'
protocol=$(run_for_protocol "$pkg" SILENT)
expect_line "$protocol" "$no_destination_line"
! grep -q '^Begin processing' "$protocol" || fail "b: jobs ran without a destination"
[ -z "$(ls -A "$NM_WORK/cdrom/Programs")" ] || fail "b: something was written to the CD-ROM drive"
expect_not_installed b
set_program_files "$program_files"
remove_drive e
install_completely "$pkg"
uninstall_to_base b

# c. The program folder on a hard-disk drive without free space (ramfs
# reports none): no silent destination. The same drive is taken when
# nothing is required (APPSIZE 0, tried dry), so the space turned it down.
# The mount point lies outside the work folder, which the next run deletes.
full=$(mktemp -d /tmp/nm-full.XXXXXX)
if mount -t ramfs ramfs "$full" 2>/dev/null; then
    nm_at_exit='umount "$full" 2>/dev/null; rmdir "$full"'
    mkdir "$full/Programs"
    add_drive d hd "$full"
    set_program_files 'D:\Programs'
    protocol=$(run_for_protocol "$pkg" SILENT)
    expect_line "$protocol" "$no_destination_line"
    expect_not_installed c
    protocol=$(run_for_protocol "$pkg" DRY SILENT APPSIZE 0)
    expect_line "$protocol" '^Dst: "D:\\Programs\\Quorin\\Nivelmark-4.0"'
    expect_line "$protocol" '^End processing jobs'
    remove_dry_folders
    set_program_files "$program_files"
    remove_drive d
    umount "$full"
    nm_at_exit=
    install_completely "$pkg"
    uninstall_to_base c
else
    echo "skipped: c (a drive without free space) needs a ramfs mount, which this machine refuses"
fi
rmdir "$full"
echo "PASS faults"
