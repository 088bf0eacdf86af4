# Shared by the fault scripts, sourced after lib_wine.sh: a complete
# install, the check that nothing was installed, and the uninstall that
# must bring the prefix back to the snapshot "$NM_WORK/base.txt".
app="$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0"
product_key='HKLM\SOFTWARE\Quorin\Nivelmark\4.0'
uninstall_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0'

# A silent install from a package that finishes without falling back.
install_completely() {
    protocol=$(run_for_protocol "$1" SILENT)
    expect_line "$protocol" '^End processing jobs'
    ! grep -q 'Silent-Installation cancled' "$protocol" || fail "the install fell back to the wizard"
    [ -f "$app/Nivelmark.exe" ] || fail "no Nivelmark.exe after a complete install"
}

expect_not_installed() {
    [ ! -e "$app/Nivelmark.exe" ] || fail "$1: Nivelmark.exe was installed"
    [ -z "$(reg_value "$product_key" path)" ] || fail "$1: the product key was written"
    [ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "$1: the uninstall entry was written"
}

# The uninstall through the entry, after which the prefix is as it was
# before the case.
uninstall_to_base() {
    forget_protocols "$NM_DRIVE_C"
    run_uninstall_entry
    protocol=$(installed_protocol)
    [ -n "$protocol" ] || fail "$1: no protocol of the uninstall"
    expect_clean_end "$protocol"
    expect_line "$protocol" '^End processing jobs'
    expect_base "$1"
}

expect_base() {
    snapshot "$NM_WORK/after.txt"
    expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"
}
