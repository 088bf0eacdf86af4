# A program folder on a hard-disk drive without free space (ramfs reports
# none) ends the silent install cleanly with no destination and nothing
# installed. The same drive is taken when nothing is required (APPSIZE 0,
# tried dry), so the space turned it down. A later install on C: goes
# through, and its uninstall leaves the prefix as it was. Where this
# machine refuses the ramfs mount, the test is skipped.
NM_TEST=faults_full_drive
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_faults.sh"
. "$(dirname "$0")/lib_wizard.sh"

# The mount point lies outside the work folder, which the next run deletes.
full=$(mktemp -d /tmp/nm-full.XXXXXX)
if ! mount -t ramfs ramfs "$full" 2>/dev/null; then
    rmdir "$full"
    skip "a drive without free space needs a ramfs mount, which this machine refuses"
fi
nm_at_exit='umount "$full" 2>/dev/null; rmdir "$full"'

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/base.txt"
mkdir "$full/Programs"
add_drive d hd "$full"
set_program_files 'D:\Programs'
protocol=$(wizard_page=1 expected_code=4 run_for_protocol "$pkg" SILENT)
expect_line "$protocol" "$no_destination_line"
[ -z "$(ls -A "$full/Programs")" ] || fail "something was written to the full drive"
protocol=$(run_for_protocol "$pkg" DRY SILENT APPSIZE 0)
expect_line "$protocol" '^Dst: "D:\\Programs\\Quorin\\Nivelmark-4.0"'
expect_line "$protocol" '^End processing jobs'
set_program_files "$program_files"
remove_drive d
umount "$full"
rmdir "$full"
nm_at_exit=
expect_not_installed full
install_completely "$pkg"
uninstall_to_base full
echo "PASS faults_full_drive"
