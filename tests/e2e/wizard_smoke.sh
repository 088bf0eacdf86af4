#!/bin/bash
# The wizard's smoke test: an install of the sample package by keyboard
# alone, Enter through every page to the finish page, Escape to close; the
# product is then installed as the uninstall entry says. Then the agreement
# page at 192 DPI on an 800 x 600 screen: its long Next label keeps every
# button inside the window.
NM_TEST=wizard_smoke
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

pkg=$(make_package 4.0)
start_setup "$pkg"
wait_page 1
[ "$(focused)" = "Next >>" ] || fail "the welcome page's focus is on \"$(focused)\", not on Next"
for page in 8 9 10; do
    key Return
    wait_page $page
done
key Return
wait_page 5
expect_shown "complete, quit"
expect_not_shown "Next >>"
# The protocol moves below the installation's application data at the end.
expect_views 1 8 9 13 10 5
expect_run_line '^Install Mode$'
expect_run_line '^List of Jobs:'
key Escape
end_setup 0
installed=$(timeout 60 wine reg query 'HKLM\Software\Quorin\Nivelmark\4.0' /v path /reg:32 | tr -d '\r' | awk '/path/ { $1 = $2 = ""; sub(/^ +/, ""); print }')
[ -n "$installed" ] || fail "no installation directory in the product key"
[ -f "$(winepath -u "$installed")/Nivelmark.exe" ] || fail "Nivelmark.exe is not in $installed"
echo "installed by keyboard into $installed"

timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
stop_display
start_display 800x600x24
nm_display=$DISPLAY
unset DISPLAY
start_setup "$pkg" PAGE 8
wait_page 8
probe check "$wizard" || { printf '%s\n' "$page_listing" >&2; fail "the agreement page at 192 DPI breaks its window"; }
key Escape
end_setup 0
echo "PASS wizard_smoke"
