# Updates replace the program files with newer ones only: an update with
# CPAPP brings a newer package's programs, an older package never
# downgrades them, an update without CPAPP copies no program file. Undo
# recording (ENABLEUNDO) does not get in the way of an update, and the
# uninstall still takes away everything the install and the updates put in.
NM_TEST=update
. "$(dirname "$0")/lib_wine.sh"

app="$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0"

# The version of a program file, from its "$VER:" tag.
file_version() {
    strings "$1" | sed -n 's/.*\$VER: [^ ]* \([0-9.]*\).*/\1/p' | head -1
}

expect_program_version() {
    for file in Nivelmark.exe vx-guiexp.dll; do
        version=$(file_version "$app/$file")
        [ "$version" = "$1" ] || fail "$2: $file carries '$version', expected $1"
    done
}

# Runs a silent update from the package of VERSION with the arguments
# given; prints the protocol of that run.
update_from() {
    pkg=$(make_package "$1")
    shift
    # Each run leaves its protocol in the same place; an old one must not count.
    rm -f "$(installed_protocol)"
    run_setup "$pkg" SILENT UPDATE "$@" >&2 || fail "update with $* exit code $?"
    protocol=$(installed_protocol)
    [ -n "$protocol" ] || fail "no protocol of the update with $*"
    ! grep -q 'Silent-Installation cancled\|Fallback to standard-install' "$protocol" \
        || fail "the silent update with $* fell back to the wizard"
    expect_line "$protocol" 'End processing jobs'
    echo "$protocol"
}

snapshot "$NM_WORK/before.txt"
pkg=$(make_package 4.0.1)
run_setup "$pkg" SILENT || fail "install exit code $?"
expect_program_version 4.0.1 "install"

# The product's program copies ask for no undo records, so none are made.
update_from 4.1.0 CPAPP ENABLEUNDO >/dev/null
expect_program_version 4.1.0 "update to 4.1.0 with ENABLEUNDO"
[ ! -d "$app/uii" ] || fail "undo records for program copies that asked for none"

update_from 4.2.0 CPAPP >/dev/null
expect_program_version 4.2.0 "update to 4.2.0"

protocol=$(update_from 4.0.5 CPAPP)
expect_program_version 4.2.0 "update from the older 4.0.5"
for file in Nivelmark.exe vx-guiexp.dll; do
    expect_line "$protocol" "^Skip $file - is up to date"
done

update_from 4.3.0 >/dev/null
expect_program_version 4.2.0 "update to 4.3.0 without CPAPP"

run_uninstall_entry
[ ! -d "$app" ] || fail "the program folder is still there"
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after.txt"
echo "PASS update"
