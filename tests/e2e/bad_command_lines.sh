# Hostile command lines end cleanly: exit code 0, a protocol line naming the
# failure, and values of ops.txt still applied.
NM_TEST=bad_command_lines
. "$(dirname "$0")/lib_wine.sh"

work="$NM_DRIVE_C/work"
mkdir -p "$work"
printf 'DRY\n# comment PRODUCTNAME Wrong\nPRODUCTNAME "From Ops"\n  # indented comment\nPATHVERSION 4.2\n' > "$work/ops.txt"

run_setup "$work" BOGUSWORD PRODUCTNAME "Not Applied" || fail "exit code $?"
protocol=$(protocol_in "$work")
expect_line "$protocol" 'ArgsErr: Unknown |BOGUSWORD|'
expect_line "$protocol" '^63          ViewProductName {From Ops}'
expect_line "$protocol" '^ 4              PathVersion {4.2}'

long=$(head -c 8000 /dev/zero | tr '\0' 'A')
many=$(yes x | head -n 10000 | tr '\n' ' ')
for args in "$long" '"unbalanced quote' '{unbalanced [bracket (' "$many"; do
    run_setup "$work" $args || fail "exit code $? for a hostile line"
done
[ "$(grep -c -- '---------- exit \[' "$protocol")" = 5 ] || fail "a run did not reach its exit line"
echo "PASS bad_command_lines"
