# A dry run in a fresh prefix writes a whole protocol: header, system block,
# variable listing, stop and exit lines; a second run appends to it. Both
# runs end on the install's welcome page with Cancel.
NM_TEST=first_run_protocol
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

work="$NM_DRIVE_C/work"
mkdir -p "$work"
wizard_page=1 run_setup "$work" DRY PRODUCTNAME "Title Two" LAGID 44 || fail "exit code $?"
protocol=$(protocol_in "$work")
[ -f "$protocol" ] || fail "no protocol in the current folder"

head -c 4 "$protocol" | od -An -tx1 | grep -q "ef bb bf 0c" || fail "protocol does not begin with BOM and form feed"
id=$(sed -n 's/.*Start installer 32bit \[\([0-9a-f]*\)\].*/\1/p' "$protocol" | head -1)
[ -n "$id" ] || fail "no start line"
for pattern in '^\$VER: test 82.42.244 (08.08.2016)' '^CurDir: "C:\\work"' '^CLI: .*DRY PRODUCTNAME "Title Two" LAGID 44' \
    '^-Type------------Total--------------Avail--------------Used-------%-' '^Phys: ' '^PgFile: ' '^Virt: ' \
    '-Version : ' '^Architecture  : ' '^PageSize      : ' '^Processors    : ' '^Features      :' \
    '^Display       : [0-9]*x[0-9]*' '^Monitors      : ' '^SysLanguage   : Prim=0x' \
    '^List of variables:' '^63          ViewProductName {Title Two}' \
    '^ 1              ProductName {Nivelmark}' '^ 5        ProductAndVersion {%k63 \[%k60\]} -> {Title Two \[4.0\]}' \
    '^10               DstAppSize \[314.572.800, 0x12c00000\]' "---------- exit \[$id\] ----------" '^Stop installer ... '; do
    expect_line "$protocol" "$pattern"
done
# The stop line follows the variable listing.
listing=$(grep -n '^List of variables:' "$protocol" | head -1 | cut -d: -f1)
stop=$(grep -n '^Stop installer' "$protocol" | head -1 | cut -d: -f1)
[ "$listing" -lt "$stop" ] || fail "stop line before the variable listing"

size1=$(wc -c < "$protocol")
wizard_page=1 run_setup "$work" DRY || fail "second run exit code $?"
size2=$(wc -c < "$protocol")
[ "$size2" -gt "$size1" ] || fail "second run did not append"
[ "$(grep -c 'Start installer 32bit' "$protocol")" = 2 ] || fail "expected two runs"
boms=$(LC_ALL=C grep -c "$(printf '\357\273\277')" "$protocol")
[ "$boms" = 1 ] || fail "expected one byte-order mark, found $boms"
echo "PASS first_run_protocol"
