# The install and the uninstall through the pages, in one prefix with two
# host editors (After Effects, Sony Vegas), so that the plug-in page shows:
# a. the install by keyboard alone (Enter through every page, Escape on the
#    finish page) leaves what a silent install of the same package leaves,
#    apart from the entry's ProductCode and ProductID;
# b. the uninstall entry's command without "silent" shows the uninstall's
#    pages: Back on its ready page ends the run and removes nothing; Next
#    there removes everything; so does Wine's own uninstaller, a client
#    nobody here wrote, through the same pages;
# c. Back keeps the choices: a typed destination and a deselected plug-in
#    survive Back and Next, and the deselected host gets no job;
# d. Cancel during processing, answered Yes: the ready page stays, the user
#    is told (text 141 with its support-mail offer), the run ends with the
#    job code; a later silent install and uninstall leave nothing behind.
NM_TEST=wizard_install
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

fixtures="$NM_SOURCE/tests/fixtures/hosts"
pf="$NM_DRIVE_C/Program Files (x86)"
app="$pf/Quorin/Nivelmark-4.0"
for folder in "Adobe/Adobe After Effects CC/Support Files/Plug-ins" "Adobe/Adobe After Effects CC/Support Files/Presets" \
    "Sony/Vegas Pro 11.0/OFX Video Plug-Ins"; do
    mkdir -p "$pf/$folder"
done
for fixture in after-effects sony-vegas; do
    timeout 60 wine reg import "$(winepath -w "$fixtures/$fixture.reg")" /reg:32 >/dev/null 2>&1 \
        || fail "cannot import $fixture.reg"
done
pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/base.txt"

# English labels of the frame and the pages (the text tables).
next='Next >>' back='<< Back' cancel='Cancel' accept='I accept the terms of this License Agreement'
install='Install' close='complete, quit' remove='Start the uninstall routine'

# The snapshot without the values that differ from install to install.
comparable() {
    grep -v -e '|"ProductCode"=' -e '|"ProductID"=' "$1" > "$1.comparable"
    echo "$1.comparable"
}

expect_focus() {
    [ "$(focused)" = "$1" ] || { printf '%s\n' "$page_listing" >&2; fail "the focus is on \"$(focused)\", not on \"$1\""; }
}

# --- a. keyboard alone --------------------------------------------------------
forget_protocols "$pkg"
start_setup "$pkg" ALLPLUGS
wait_page 1
expect_shown 'Welcome to the installation'
expect_focus "$next"
[ "$(window_title)" = 'Install Nivelmark - a Quorin product ' ] || fail "install window title \"$(window_title)\""
key Return
wait_page 8
expect_shown 'License Agreement'
expect_focus "$accept"
[ "$(button_state "$back")" = 'visible=0 enabled=1' ] || fail "Back on the agreement page: $(button_state "$back")"
key Return
wait_page 9
expect_shown 'Choose target directory'
expect_focus "$next"
key Return
wait_page 13
expect_shown 'Choose plug-ins'
expect_focus "$next"
key Return
wait_page 10
expect_shown 'Are you ready to install?' 'Installation Configuration:'
expect_focus "$install"
key Return
wait_page 5
expect_shown 'Installation of Nivelmark completed.' "$close"
key Escape
end_setup 0
expect_views 1 8 9 13 10 5
expect_run_line '^Choose dst-app-path'
expect_run_line '^List of Jobs:'
[ "$(run_lines | grep -c '^User button \[')" -ge 4 ] || fail "the key presses left no button lines"
[ -f "$app/Nivelmark.exe" ] || fail "a: the keyboard install installed no Nivelmark.exe"
snapshot "$NM_WORK/keyboard.txt"

# --- b. the uninstall's pages, through the entry's own command -------------------
temp_protocol="$NM_DRIVE_C/$NM_USER_TEMP/nivelmark-protocol.txt"

# The entry's command as the list of installed programs starts it, in the
# background: the first process relaunches the uninstaller from the
# temporary folder, whose pages write the protocol there. With "wine" it
# starts through Wine's own uninstaller instead.
start_entry_uninstall() {
    rm -f "$temp_protocol" "$(protocol_in "$NM_DRIVE_C")"
    new_display_session
    live=$temp_protocol
    setup_relaunches=1
    views_seen=0
    if [ "${1:-}" = wine ]; then
        (cd "$NM_DRIVE_C" && DISPLAY=$nm_display exec timeout "$NM_RUN_LIMIT" wine uninstaller --remove Quorin-Nivelmark-4.0) \
            >>"$NM_WORK/setup.log" 2>&1 &
    else
        command=$(reg_value 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' UninstallString)
        [ -n "$command" ] || fail "no UninstallString"
        printf '%s\r\n' "$command" > "$NM_DRIVE_C/run-uninstall.bat"
        (cd "$NM_DRIVE_C" && DISPLAY=$nm_display exec timeout "$NM_RUN_LIMIT" wine cmd /c 'C:\run-uninstall.bat') \
            >>"$NM_WORK/setup.log" 2>&1 &
    fi
    setup_pid=$!
}

# Back on the ready page ends the run; nothing is removed.
start_entry_uninstall
wait_page 2
[ "$(window_title)" = 'Uninstall Nivelmark - a Quorin product ' ] || fail "uninstall window title \"$(window_title)\""
expect_shown 'Remove Nivelmark'
press "$next"
wait_page 11
expect_shown 'Are you ready to uninstall?' 'The next stages are being processed:' "$remove"
[ "$(button_state "$back")" = 'visible=1 enabled=1' ] || fail "Back on the uninstall's ready page: $(button_state "$back")"
press "$back"
end_setup 0
rm -f "$NM_DRIVE_C/run-uninstall.bat"
expect_views 2 11
expect_no_run_line '^Begin processing'
snapshot "$NM_WORK/after-back.txt"
expect_no_leftovers "$NM_WORK/keyboard.txt" "$NM_WORK/after-back.txt"

# Next on the ready page removes everything.
start_entry_uninstall
wait_page 2
press "$next"
wait_page 11
press "$remove"
wait_page 6
expect_shown 'Uninstalling of Nivelmark completed.' "$close"
expect_not_shown 'Latest version from the Internet ...' 'Launch Nivelmark'
press "$close"
end_setup 0
rm -f "$NM_DRIVE_C/run-uninstall.bat"
expect_views 2 11 6
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"

# A silent install of the same package leaves what the keyboard left,
# from the same start: without the protocol copies the runs since left.
rm -rf "$NM_DRIVE_C/$NM_USER_DIR/AppData/Roaming/Quorin" "$(protocol_in "$NM_DRIVE_C")"
protocol=$(run_for_protocol "$pkg" SILENT ALLPLUGS)
expect_line "$protocol" '^End processing jobs'
snapshot "$NM_WORK/silent.txt"
if ! diff "$(comparable "$NM_WORK/keyboard.txt")" "$(comparable "$NM_WORK/silent.txt")" >"$NM_WORK/keyboard-silent.diff"; then
    cat "$NM_WORK/keyboard-silent.diff" >&2
    fail "a: the keyboard install and the silent install differ (the lines above)"
fi

# Wine's uninstaller runs the entry's command; its pages end with the
# product removed.
start_entry_uninstall wine
wait_page 2
press "$next"
wait_page 11
press "$remove"
wait_page 6
press "$close"
end_setup 0
expect_views 2 11 6
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"

setup_relaunches=

# --- c. Back keeps the choices ----------------------------------------------------
forget_protocols "$pkg"
start_setup "$pkg" ALLPLUGS
wait_page 1
press "$next"
wait_page 8
press "$accept"
wait_page 9
focus_edit_field
type_text 'C:\Elsewhere'
press "$next"
wait_page 13
# One box per host of the host list, each ticked: untick After Effects.
dropped='After Effects CC' kept='Vegas Pro 11.0 Plug-in: Titler'
for box in "$dropped" "$kept"; do
    printf '%s\n' "$page_listing" | box=$box awk -F '\t' '$3 == ENVIRON["box"] && $8 == "check=1" { found = 1 } END { exit !found }' \
        || { printf '%s\n' "$page_listing" >&2; fail "c: no ticked box \"$box\""; }
done
press "$dropped"
press "$next"
wait_page 10
press "$back"
wait_page 13
printf '%s\n' "$page_listing" | box=$dropped awk -F '\t' '$3 == ENVIRON["box"] && $8 == "check=0" { found = 1 } END { exit !found }' \
    || fail "c: the deselected box \"$dropped\" is ticked again after Back"
printf '%s\n' "$page_listing" | box=$kept awk -F '\t' '$3 == ENVIRON["box"] && $8 == "check=1" { found = 1 } END { exit !found }' \
    || fail "c: the box \"$kept\" lost its tick after Back"
press "$back"
wait_page 9
shown 'C:\Elsewhere' || { printf '%s\n' "$page_listing" >&2; fail "c: the typed destination did not survive Back"; }
press "$next"
wait_page 13
press "$next"
wait_page 10
expect_views 1 8 9 13 10 13 9 13 10
listing=$(printf '%s\n' "$page_listing" | awk -F '\t' '$2 == "Edit" && $4 == "visible=1" { print $3 }')
printf '%s\n' "$listing" | grep -q -F 'C:\Elsewhere\Nivelmark-4.0' || fail "c: the listing does not install into C:\\Elsewhere: $listing"
# The job list of the last ready page lacks the deselected host.
jobs=$(run_lines | awk '/^List of Jobs:/ { block = "" } { block = block "\n" $0 } END { print block }')
printf '%s\n' "$jobs" | grep -q 'OFX' || fail "c: the kept Sony Vegas has no job"
! printf '%s\n' "$jobs" | grep -q 'After Effects' || fail "c: the deselected After Effects got a job"
press "$cancel"
end_setup 0
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"

# --- d. Cancel during processing ------------------------------------------------------
# Enough files that the copy is still running when the progress window's
# Cancel comes.
python3 - "$pkg/current/benchdata" <<'PY'
import os, sys
for i in range(3000):
    path = os.path.join(sys.argv[1], 'part%d' % (i % 4), 'clip%04d.dat' % i)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, 'wb').write(os.urandom(2048))
PY
forget_protocols "$pkg"
start_setup "$pkg" ALLPLUGS
wait_page 1
press "$next"
wait_page 8
press "$accept"
wait_page 9
press "$next"
wait_page 13
press "$next"
wait_page 10
# The probe that presses the progress window's Cancel waits before Install.
progress='Nivelmark - Installation ...'
(probe press "$progress" "$cancel" 60 >"$NM_WORK/cancel.txt" 2>&1) &
canceller=$!
press "$install"
wait "$canceller" || fail "d: Cancel on the progress window was not pressed: $(cat "$NM_WORK/cancel.txt")"
probe wait 'class:#32770' 30 || fail "d: no question after Cancel"
page_listing=$(probe list 'class:#32770')
expect_shown 'Abort installation?'
probe press 'class:#32770' '&Yes' || fail "d: cannot answer Yes"
# The failure notice with its support-mail offer (text 141); Cancel keeps
# the mail unsent.
notice=
for _ in $(seq 100); do
    notice=$(probe list 'class:#32770' 2>/dev/null | grep -F 'For a fast response to your problems' || true)
    [ -n "$notice" ] && break
    sleep 0.3
done
[ -n "$notice" ] || fail "d: no failure notice with text 141"
probe press 'class:#32770' "$cancel" || fail "d: the failure notice has no Cancel"
# The ready page stays.
sleep 1
page_listing=$(probe list "$wizard")
expect_shown 'Are you ready to install?' "$install"
press "$cancel"
end_setup 2
expect_views 1 8 9 13 10
expect_run_line '^error<>: Job run failed or cancelled: the machine may be changed in part, the ready page stays'
expect_run_line '^error<>: Exit code 2: '
expect_no_run_line '^End processing jobs'
rm -rf "$pkg/current/benchdata"
protocol=$(run_for_protocol "$pkg" SILENT ALLPLUGS)
expect_line "$protocol" '^End processing jobs'
run_uninstall_entry
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"
echo "PASS wizard_install"
