# The pages of the update and the extra pack, with and without an
# installation, and the minimum-version check of the ready page (MustMinVer
# too high, equal, its file missing), in one prefix: first the runs on an
# empty machine, then a silent install, then the runs over it. The
# protocol's "View Page" lines give each run's page sequence: a page that
# is not built in a mode (the destination and plug-in pages of an update)
# is named and skipped in the direction of travel.
NM_TEST=wizard_modes
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

pkg=$(make_package 4.0.1)
app="$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0"
extra_pack=(EXTRAPACK ExtraPackMinVer 4.0 ExtraPackMaxVer 4.0 ExtraPackName ExtraTitles)
next='Next >>' back='<< Back' cancel='Cancel' accept='I accept the terms of this License Agreement'
close='complete, quit' update_button='Latest version from the Internet ...' mail_button='In case of problems, please send us an E-mail...'
no_installation='Error. No installation found.'

# An error page: its title, no Back and no Next, the download and mail buttons.
expect_error_page() {
    expect_shown "$no_installation" "$update_button" "$mail_button" "$cancel"
    for button in "$back" "$next"; do
        case $(button_state "$button") in visible=1*) fail "the error page shows \"$button\"" ;; esac
    done
}

# --- without an installation --------------------------------------------------------
snapshot "$NM_WORK/base.txt"
# An install started on its ready page (PAGE 10) has no program folder yet:
# Next leads to the destination page instead of a job run below the drive's
# root.
start_setup "$pkg" PAGE 10
wait_page 10
press 'Install'
wait_page 9
press "$cancel"
end_setup 0
expect_views 10 9
expect_run_line '^warn<>: No program folder chosen yet: the destination page comes first'
expect_no_run_line '^Begin processing'
start_setup "$pkg" UPDATE
wait_page 17
[ "$(window_title)" = 'Install an update for Nivelmark - a Quorin product ' ] || fail "update window title \"$(window_title)\""
expect_shown 'Nivelmark Install update'
press "$next"
wait_page 15
expect_error_page
shown 'The software can only be updated after|a full installation.||Please install the full version of Nivelmark [4.0]. first|If you do not yet own a full version, you can|download a trial program free.' \
    || { printf '%s\n' "$page_listing" >&2; fail "the update's error page lacks text 165"; }
press "$cancel"
end_setup 3
expect_views 17 15
expect_run_line '^error<>: Missing installation for update'

start_setup "$pkg" "${extra_pack[@]}"
wait_page 18
[ "$(window_title)" = 'Install Nivelmark - a Quorin product ' ] || fail "extra-pack window title \"$(window_title)\""
expect_shown 'Welcome to the installation'
press "$next"
wait_page 16
expect_error_page
printf '%s\n' "$page_listing" | grep -q -F 'The expansion Nivelmark needs a|complete Nivelmark-Installation.' \
    || { printf '%s\n' "$page_listing" >&2; fail "the extra pack's error page lacks text 201"; }
press "$cancel"
end_setup 3
expect_views 18 16
expect_run_line '^error<>: Missing installation for extra-pack'
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"

# --- over an installation -------------------------------------------------------------
protocol=$(run_for_protocol "$pkg" SILENT)
expect_line "$protocol" '^End processing jobs'

# The update skips the destination and plug-in pages both ways: Back from
# its ready page lands on the agreement page.
start_setup "$pkg" UPDATE
wait_page 3
expect_shown 'Nivelmark Install update'
press "$next"
wait_page 8
press "$accept"
wait_page 12
expect_shown 'Are you ready to install?' 'Start update routine'
press "$back"
wait_page 8
press "$accept"
wait_page 12
press 'Start update routine'
wait_page 7
expect_shown 'Update installation of Nivelmark completed' "$close" "$update_button"
expect_not_shown 'Launch Nivelmark'
press "$close"
end_setup 0
expect_views 3 8 9 13 12 13 9 8 9 13 12 7
expect_run_line '^Update Mode'

# The extra pack: its own welcome and ready pages with the install texts;
# HIDEUPDATEURL takes the update button from the finish page.
start_setup "$pkg" "${extra_pack[@]}" HIDEUPDATEURL
wait_page 19
expect_shown 'Welcome to the installation'
press "$next"
wait_page 8
press "$accept"
wait_page 21
expect_shown 'Are you ready to install?' 'Install'
press 'Install'
wait_page 20
expect_shown 'Installation of Nivelmark completed.' "$close"
expect_not_shown "$update_button" 'Launch Nivelmark'
press "$close"
end_setup 0
expect_views 19 8 9 13 21 20
expect_run_line '^ExtraPack Mode'
[ "$(reg_value 'HKLM\SOFTWARE\Quorin\Nivelmark\4.0' ExtraTitles)" = 1 ] || fail "the extra pack did not mark the installation"

# The minimum version against the installed quorinverexp.dll (4.0.1),
# straight on the ready page (PAGE 12): a higher one shows the error page
# instead, an equal one the ready page, a missing file the error page.
start_setup "$pkg" UPDATE PAGE 12 MustMinVer 4.0.2
wait_page 12
expect_error_page
press "$cancel"
end_setup 3
expect_run_line '^error<>: Wrong version of installation: 4.0.1'
expect_run_line '^error<>: Missing installation for update'

start_setup "$pkg" UPDATE PAGE 12 MustMinVer 4.0.1
wait_page 12
expect_shown 'Are you ready to install?' 'Start update routine'
press "$cancel"
end_setup 0
expect_no_run_line 'Wrong version of installation\|Missing installation'

mv "$app/quorinverexp.dll" "$NM_WORK/quorinverexp.dll"
start_setup "$pkg" UPDATE PAGE 12 MustMinVer 4.0.1
wait_page 12
expect_error_page
press "$cancel"
end_setup 3
expect_run_line '^error<>: Missing "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\quorinverexp.dll".'
expect_no_run_line 'Wrong version of installation'
mv "$NM_WORK/quorinverexp.dll" "$app/quorinverexp.dll"
echo "PASS wizard_modes"
