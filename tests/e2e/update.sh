# Updates replace the program files with newer ones only: an update with
# CPAPP brings a newer package's programs, an older package never
# downgrades them, an update without CPAPP copies no program file. Undo
# recording (ENABLEUNDO) does not get in the way of an update, and the
# uninstall still takes away everything the install and the updates put in,
# but what the user put into the product's places meanwhile: a project in
# the product's documents folder, another product's shortcut in the maker's
# start-menu group, another vendor's codec description in drivers.desc.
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
    expect_clean_end "$protocol"
    expect_line "$protocol" '^End processing jobs'
    echo "$protocol"
}

snapshot "$NM_WORK/before.txt"
pkg=$(make_package 4.0.1)
protocol=$(run_for_protocol "$pkg" SILENT)
expect_line "$protocol" '^End processing jobs'
expect_program_version 4.0.1 "install"

# The user's own data in the places the product made.
documents="$NM_DRIVE_C/$NM_USER_DIR/Documents/Nivelmark"
group="$NM_DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorin"
drivers_desc='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\drivers.desc'
[ -d "$documents" ] && [ -d "$group" ] || fail "the install made no documents folder or no start-menu group"
printf 'a project of the user\n' > "$documents/Wedding.nvpj"
printf 'a shortcut of another Quorin product\n' > "$group/Quorin Slate.lnk"
wine reg add "$drivers_desc" /v othervendor.dll /d 'Other Vendor Codec' /f /reg:32 >/dev/null 2>&1 \
    || fail "cannot add the other vendor's codec description"

update_from 4.1.0 CPAPP ENABLEUNDO >/dev/null
expect_program_version 4.1.0 "update to 4.1.0 with ENABLEUNDO"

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

# The user's data put into the product's own places stays.
expect_user_data() {
    what=$1
    shift
    "$@" || fail "the uninstall deleted $what"
}
expect_user_data "the user's project in the documents folder" test -f "$documents/Wedding.nvpj"
expect_user_data "another product's shortcut in the maker's start-menu group" test -f "$group/Quorin Slate.lnk"
expect_user_data "another vendor's codec description in drivers.desc" \
    test "$(reg_value "$drivers_desc" othervendor.dll)" = 'Other Vendor Codec'

# Nothing else is left: the user's data and the folders and key that hold
# it may stay, by their full lines.
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after.txt" \
    "> dir:./$NM_USER_DIR/Documents/Nivelmark" "> file:./$NM_USER_DIR/Documents/Nivelmark/Wedding.nvpj" \
    '> dir:./ProgramData/Microsoft/Windows/Start Menu/Programs/Quorin' \
    '> file:./ProgramData/Microsoft/Windows/Start Menu/Programs/Quorin/Quorin Slate.lnk' \
    '> 32:[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\drivers.desc]' \
    '> 32:[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\drivers.desc]|"othervendor.dll"="Other Vendor Codec"' \
    '> 64:[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\drivers.desc]' \
    '> 64:[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\drivers.desc]|"othervendor.dll"="Other Vendor Codec"'
echo "PASS update"
