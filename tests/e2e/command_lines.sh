# Where the arguments come from and what a hostile command line does. The
# sources: an "ops.txt" in the current folder or beside the program, a
# SCRIPT file and the command line, each later one over the earlier; DIR
# changes the folder the package is found in. A hostile command line ends
# the run cleanly with exit code 1 (arguments unreadable) and a protocol
# line naming the failure, and the values of ops.txt are still applied.
# Every dry run without SILENT shows the install's welcome page, which its
# Cancel ends.
NM_TEST=command_lines
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

# Runs the setup dry from folder DIR, the program given in Unix form, with
# the arguments given; the run must end with exit code 0 or the code a
# caller names (expected_code=1 dry_run_of ...). Prints the protocol of that
# run alone.
dry_run_of() {
    dir=$1
    program=$2
    shift 2
    forget_protocols "$dir"
    status=0
    setup_program=$program run_setup "$dir" DRY "$@" >&2 || status=$?
    [ "$status" = "${expected_code:-0}" ] || fail "$* exit code $status, expected ${expected_code:-0}"
    protocol=$(run_protocol "$dir")
    expect_clean_end "$protocol"
    echo "$protocol"
}

work="$NM_DRIVE_C/work"
mkdir -p "$work"
printf '# comment PRODUCTNAME Wrong\nPRODUCTNAME "From Ops"\n  # indented comment\nPATHVERSION 4.2\nLAGID 33\n' \
    > "$work/ops.txt"

# Hostile command lines: each run's own protocol names the word that
# failed the parse; no value of the line is applied, those of ops.txt are.
long=$(head -c 8000 /dev/zero | tr '\0' 'A')
many=$(yes x | head -n 10000 | tr '\n' ' ')
hostile=(BOGUSWORD "$long" '"unbalanced quote' '{unbalanced [bracket (' "$many")
failed_word=('|BOGUSWORD|' '|AA*|' '|\\"unbalanced|' '|unbalanced \[bracket ( PRODUCTNAME "Not Applied"|' '|x|')
for i in "${!hostile[@]}"; do
    protocol=$(wizard_page=1 expected_code=1 dry_run_of "$work" "$NM_EXE" ${hostile[$i]} PRODUCTNAME "Not Applied")
    expect_line "$protocol" "^error<>: ArgsErr: Unknown ${failed_word[$i]}"
    expect_line "$protocol" '^error<>: Cannot read args from command line'
    expect_line "$protocol" '^63          ViewProductName {From Ops}'
    expect_line "$protocol" '^ 4              PathVersion {4.2}'
done

# A SCRIPT file overrides ops.txt, the command line overrides both; a
# SCRIPT file that is not there is named and ends the run with code 1.
printf 'PRODUCTNAME "From Script"\nPATHVERSION 4.3\n' > "$work/more-args.txt"
protocol=$(wizard_page=1 dry_run_of "$work" "$NM_EXE" SCRIPT more-args.txt PATHVERSION 4.4)
expect_line "$protocol" '^Read Args-File "more-args.txt"'
expect_line "$protocol" '^63          ViewProductName {From Script}'
expect_line "$protocol" '^ 4              PathVersion {4.4}'
expect_line "$protocol" 'System language is .*, choose french now.'
protocol=$(wizard_page=1 expected_code=1 dry_run_of "$work" "$NM_EXE" SCRIPT missing-args.txt)
expect_line "$protocol" '^error<>: Cannot read args from missing-args.txt'
expect_line "$protocol" '^63          ViewProductName {From Ops}'

# An ops.txt beside the program counts when the current folder has none.
beside="$NM_DRIVE_C/bin"
elsewhere="$NM_DRIVE_C/elsewhere"
mkdir -p "$beside" "$elsewhere"
cp "$NM_EXE" "$beside/nivelmark-setup.exe"
printf 'PRODUCTNAME "From Beside"\n' > "$beside/ops.txt"
protocol=$(wizard_page=1 dry_run_of "$elsewhere" "$beside/nivelmark-setup.exe")
expect_line "$protocol" '^Change dir to "C:\\bin"'
expect_line "$protocol" '^63          ViewProductName {From Beside}'
# The one in the current folder wins over the one beside the program.
protocol=$(wizard_page=1 dry_run_of "$work" "$beside/nivelmark-setup.exe")
! grep -q '^Change dir to' "$protocol" || fail "the ops.txt beside the program was taken over the current folder's"
expect_line "$protocol" '^63          ViewProductName {From Ops}'
rm "$beside/ops.txt"

# DIR: the package is found in the folder given, not in the current one.
pkg=$(make_package 4.0.1)
protocol=$(dry_run_of "$elsewhere" "$beside/nivelmark-setup.exe" SILENT DIR 'C:\pkg-4.0.1')
expect_line "$protocol" '^Change dir to "C:\\pkg-4.0.1"'
expect_line "$protocol" 'DRY Copy Nivelmark.exe'
expect_line "$protocol" '^End processing jobs'
protocol=$(wizard_page=1 dry_run_of "$elsewhere" "$beside/nivelmark-setup.exe" DIR 'C:\no-such-folder')
expect_line "$protocol" '^error<>: Cannot chdir to "C:\\no-such-folder"'
echo "PASS command_lines"
