# A silent install of the sample package puts everything in place; the
# uninstall started from the uninstall entry relaunches itself from the
# temporary folder and takes all of it away again. The user's own data that
# was there before, where the product writes, stays. The temporary
# uninstaller goes at the next start of the machine.
NM_TEST=install_uninstall
. "$(dirname "$0")/lib_wine.sh"

pkg=$(make_package 4.0.1)

# The user's own data, there before the product.
documents="$NM_DRIVE_C/$NM_USER_DIR/Documents/Nivelmark"
group="$NM_DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorin"
drivers_desc='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\drivers.desc'
drivers32='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Drivers32'
mkdir -p "$documents" "$group"
printf 'a project of the user\n' > "$documents/Wedding.nvpj"
printf 'a shortcut of another Quorin product\n' > "$group/Quorin Slate.lnk"
wine reg add "$drivers_desc" /v othervendor.dll /d 'Other Vendor Codec' /f /reg:32 >/dev/null 2>&1 \
    || fail "cannot add the other vendor's codec description"
wine reg add "$drivers32" /v vidc.OTHR /d othervendor.dll /f /reg:32 >/dev/null 2>&1 \
    || fail "cannot add the other vendor's codec"
snapshot "$NM_WORK/before.txt"

# ADMIN: the rights test writes and deletes a key in the system part and
# a folder in the program folder; neither may stay.
protocol=$(run_for_protocol "$pkg" SILENT ADMIN REGNVPJ LAGID 49)
[ "$protocol" = "$(installed_protocol)" ] || fail "no protocol copy below the user's application data"
expect_line "$protocol" '^End processing jobs'
! grep -q 'Silent-Installation cancled' "$protocol" || fail "the install fell back to the wizard"

app="$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0"
for file in Nivelmark.exe vx-guiexp.dll quorinverexp.dll Nivelmark.exe.manifest sample.dat sample.chm \
    extrahelp/de/nivelmark-studio.chm templates/titles/opening.nvpj uninstall.exe ops.txt; do
    [ -f "$app/$file" ] || fail "missing $file"
done
[ ! -f "$app/readme.unused" ] || fail "a file outside every pattern was copied"
cmp -s "$pkg/nivelmark-setup.exe" "$app/uninstall.exe" || fail "the uninstaller is not the setup program"
grep -q 'MAINNAME = "Nivelmark"' "$app/ops.txt" || fail "ops.txt lacks MAINNAME"
grep -q 'PATHVERSION = "4.0"' "$app/ops.txt" || fail "ops.txt lacks PATHVERSION"

# Shortcuts: start menu and desktop point at the installed program; the
# German extra help shortcut exists.
links=$(find "$NM_DRIVE_C" -name '*.lnk' | grep -c 'Nivelmark') || true
[ "$links" -ge 4 ] || fail "expected at least 4 shortcuts, found $links"
find "$NM_DRIVE_C" -name 'Nivelmark + Studio.lnk' | grep -q . || fail "no extra help shortcut"
start_link=$(find "$NM_DRIVE_C" -name 'Nivelmark 4.0 starten.lnk' | head -1)
[ -n "$start_link" ] || fail "no start-menu shortcut"
LC_ALL=C grep -a -q -i 'Nivelmark-4.0.Nivelmark.exe' "$start_link" || fail "start-menu shortcut does not point at the program"

# Registry: product key, uninstall entry, association, codec.
[ "$(reg_value 'HKLM\SOFTWARE\Quorin\Nivelmark\4.0' path)" = 'C:\Program Files (x86)\Quorin\Nivelmark-4.0' ] \
    || fail "product key path"
uninstall_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0'
[ "$(reg_value "$uninstall_key" DisplayName)" = 'Quorin Nivelmark 4.0' ] || fail "DisplayName"
reg_value "$uninstall_key" UninstallString | grep -q 'uninstall.exe" uninstall spcp PATHVERSION "4.0" MAINNAME "Nivelmark"' \
    || fail "UninstallString"
[ "$(reg_value "$uninstall_key" VersionMajor)" = 0x4 ] || fail "VersionMajor"
wine reg query 'HKCR\NVPJFile\Shell\Open\Command' 2>/dev/null | tr -d '\r' | grep -q 'FILE "%1"' \
    || fail "association command lacks \"%1\""
[ "$(reg_value 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Drivers32' vidc.qRIN)" != "" ] || fail "codec value"
journal='HKLM\SOFTWARE\Quorin\Nivelmark\4.0\uninstall-path'
reg_value "$journal" copy | grep -q 'Nivelmark 4.0 starten.lnk' || fail "journal lacks the start-menu shortcut"
reg_value "$journal" reg-dir-machine-empty | grep -q 'SOFTWARE\\Classes\\.nvpj' || fail "journal lacks the association keys"
reg_value "$journal" reg-key-machine | grep -q 'SOFTWARE\\Classes\\.nvpj\\' || fail "journal lacks the association values"
find "$NM_DRIVE_C/users" -name .configure | grep -q . || fail "no .configure"

# The uninstall, as Windows runs it: the command of the entry relaunches
# the uninstaller from the temporary folder, which runs the uninstall.
run_uninstall_entry
[ ! -d "$app" ] || fail "the program folder is still there"

# The temporary uninstaller cannot delete itself: it is left for the next
# start, in the registry that Wine saved in the prefix when the uninstall's
# processes had ended. The next start removes it and the registry value.
temp_copy="$NM_DRIVE_C/$NM_USER_TEMP/uninstall.exe"
[ -f "$temp_copy" ] || fail "no uninstaller in the temporary folder"
pending=$(printf '"PendingFileRenameOperations"=str(7):"\\\\??\\\\C:\\\\%s\\\\uninstall.exe\\0\\0"' \
    "$(echo "$NM_USER_TEMP" | sed 's|/|\\\\|g')")
grep -a -q -F -- "$pending" "$WINEPREFIX/system.reg" || fail "the temporary uninstaller is not removed at the next start"
wineboot -r >/dev/null 2>&1
wineserver -w
[ ! -e "$temp_copy" ] || fail "the next start left the temporary uninstaller"

# The user's own data stays as it was.
[ "$(cat "$documents/Wedding.nvpj")" = 'a project of the user' ] || fail "the uninstall deleted the user's project"
[ -f "$group/Quorin Slate.lnk" ] || fail "the uninstall deleted another product's shortcut in the maker's group"
[ "$(reg_value "$drivers_desc" othervendor.dll)" = 'Other Vendor Codec' ] \
    || fail "the uninstall deleted another vendor's codec description"
[ "$(reg_value "$drivers32" vidc.OTHR)" = othervendor.dll ] || fail "the uninstall deleted another vendor's codec"

# Everything else is as before the install: the product's personal files
# copied into the user's existing documents folder went, the folder and the
# user's project in it stayed.
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after.txt"
echo "PASS install_uninstall"
