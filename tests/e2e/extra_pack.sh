# An extra pack looks for the installed version it extends, from the
# highest version of its range downwards, and marks that installation with
# its registry value; without any installation it installs nothing and
# falls back to the wizard's extra-pack welcome, which Cancel ends.
NM_TEST=extra_pack
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

run_extra_pack() {
    run_setup "$pkg" SILENT EXTRAPACK ExtraPackMinVer 3.0 ExtraPackMaxVer 4.0 ExtraPackName ExtraTitles
}

# The protocol copy of the last run for the product version given.
protocol_of() {
    find "$NM_DRIVE_C/users" -path "*Quorin/Nivelmark-$1/nivelmark-protocol.txt" 2>/dev/null | head -1
}

pkg=$(make_package 4.0.1)

# Without an installation: the notice, and no change at all.
snapshot "$NM_WORK/before.txt"
status=0
wizard_page=18 run_extra_pack || status=$?
[ $status = 3 ] || fail "extra pack without installation exit code $status, expected 3 (no installation)"
# Without a destination the protocol stays in the package folder.
protocol=$(protocol_in "$pkg")
expect_line "$protocol" 'Detect Installation-Destination:'
expect_line "$protocol" 'Missing installation for extra-pack'
! grep -q 'Find App' "$protocol" || fail "an installation found in an empty prefix"
[ ! -d "$NM_DRIVE_C/Program Files (x86)/Quorin" ] || fail "the extra pack without installation made the program folder"
! wine reg query 'HKLM\SOFTWARE\Quorin\Nivelmark' /reg:32 >/dev/null 2>&1 || fail "the extra pack without installation made the product key"
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after.txt"

# Versions 3.2 and 3.5 installed: the search downwards from 4.9 stops at 3.5.
for version in 3.2 3.5; do
    run_setup "$pkg" SILENT PATHVERSION $version || fail "install of $version exit code $?"
    [ -n "$(reg_value "HKLM\\SOFTWARE\\Quorin\\Nivelmark\\$version" path)" ] || fail "no product key of $version"
done
rm -f "$(protocol_of 3.5)"
run_extra_pack || fail "extra pack exit code $?"
protocol=$(protocol_of 3.5)
[ -n "$protocol" ] || fail "no protocol of the extra pack below Nivelmark-3.5"
expect_line "$protocol" 'Detect Installation-Destination:'
found=$(grep 'Find App' "$protocol" | tr -d '\r')
[ "$found" = 'Find App "Nivelmark 3.5"' ] || fail "expected only 'Find App \"Nivelmark 3.5\"', found: $found"
! grep -q 'Missing installation for extra-pack' "$protocol" || fail "the installation of 3.5 was not taken"
expect_line "$protocol" 'End processing jobs'
[ "$(reg_value 'HKLM\SOFTWARE\Quorin\Nivelmark\3.5' ExtraTitles)" = 1 ] || fail "no \"ExtraTitles\"=\"1\" in the key of 3.5"
[ -z "$(reg_value 'HKLM\SOFTWARE\Quorin\Nivelmark\3.2' ExtraTitles)" ] || fail "\"ExtraTitles\" in the key of 3.2"
echo "PASS extra_pack"
