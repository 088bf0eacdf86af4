# Shared by the fault scripts, sourced after lib_wine.sh: a complete
# install, the check that nothing was installed, and the uninstall that
# must bring the prefix back to the snapshot "$NM_WORK/base.txt".
app="$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0"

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

# A silent install from a package that finishes without falling back.
install_completely() {
    protocol=$(run_for_protocol "$1" SILENT)
    expect_line "$protocol" '^End processing jobs'
    ! grep -q 'Silent-Installation cancled' "$protocol" || fail "the install fell back to the wizard"
    [ -f "$app/Nivelmark.exe" ] || fail "no Nivelmark.exe after a complete install"
}

# Nothing of the product on the machine: the prefix is as in the snapshot
# "$NM_WORK/base.txt" but for the protocol copies and the exact snapshot
# lines given after the case's name.
expect_not_installed() {
    echo "$1: nothing may be installed" >&2
    shift
    snapshot "$NM_WORK/after.txt"
    expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt" "$@"
}

# The uninstall through the entry, after which the prefix is as it was
# before the case.
uninstall_to_base() {
    run_uninstall_entry
    expect_base "$1"
}

expect_base() {
    echo "$1: the prefix must be back at its base" >&2
    snapshot "$NM_WORK/after.txt"
    expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"
}
