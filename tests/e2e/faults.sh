# Faults before any file is installed end the silent install cleanly:
# the fault's exit code (2 a failed job, 4 no destination), the exit line
# in the protocol, the protocol naming the cause,
# nothing installed, and a later run still installs. Covered: a package
# without its "current" folder and a program folder on a CD-ROM drive (a
# drive without free space is faults_full_drive.sh). Each case ends with
# the uninstall of the later install, which leaves the prefix as it was.
NM_TEST=faults
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_faults.sh"
. "$(dirname "$0")/lib_wizard.sh"

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/base.txt"

# a. No "current" folder: no program file job is even added; the first
# copy that needs the folder fails and the silent run falls back.
mv "$pkg/current" "$pkg/current.away"
protocol=$(wizard_page=1 expected_code=2 run_for_protocol "$pkg" SILENT)
! grep -q '^Pat: "\*\.exe;\*\.dll"' "$protocol" || fail "a: program files copied from a missing folder"
expect_line "$protocol" '^error<>: attr: "current\\personal": 2, '
expect_line "$protocol" '^error<>: Silent-Installation cancled. Fallback to standard-install mode.'
# The silent run has no undo: the setup program's copy to the uninstaller,
# which runs before the failing copy and is never recorded, stays.
expect_not_installed a '> dir:./Program Files (x86)/Quorin' '> dir:./Program Files (x86)/Quorin/Nivelmark-4.0' \
    '> file:./Program Files (x86)/Quorin/Nivelmark-4.0/uninstall.exe'
mv "$pkg/current.away" "$pkg/current"
install_completely "$pkg"
uninstall_to_base a

# b. The program folder on a CD-ROM drive: no silent destination and
# nothing written; with the program folder back on C: the install goes
# through.
mkdir -p "$NM_WORK/cdrom/Programs"
add_drive e cdrom "$NM_WORK/cdrom"
set_program_files 'E:\Programs'
protocol=$(wizard_page=1 expected_code=4 run_for_protocol "$pkg" SILENT)
expect_line "$protocol" "$no_destination_line"
! grep -q '^Begin processing' "$protocol" || fail "b: jobs ran without a destination"
[ -z "$(ls -A "$NM_WORK/cdrom/Programs")" ] || fail "b: something was written to the CD-ROM drive"
set_program_files "$program_files"
remove_drive e
expect_not_installed b
install_completely "$pkg"
uninstall_to_base b

echo "PASS faults"
