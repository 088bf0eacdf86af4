# A silent install of the sample package puts everything in place; the
# uninstall started from the uninstall entry takes all of it away again.
NM_TEST=install_uninstall
. "$(dirname "$0")/lib_wine.sh"

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/before.txt"

run_setup "$pkg" SILENT REGNVPJ LAGID 49 || fail "install exit code $?"
protocol=$(installed_protocol)
[ -n "$protocol" ] || fail "no protocol copy below the user's application data"
expect_line "$protocol" 'End processing jobs'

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
reg_value "$journal" reg-dir-machine | grep -q 'SOFTWARE\\Classes\\.nvpj' || fail "journal lacks the association keys"
find "$NM_DRIVE_C/users" -name .configure | grep -q . || fail "no .configure"

# The uninstall, as Windows runs it.
run_uninstall_entry
[ ! -d "$app" ] || fail "the program folder is still there"
uprotocol=$(installed_protocol)
expect_line "$uprotocol" 'Uninstall Mode\|Registry_RemAppInstall'
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after.txt"
echo "PASS install_uninstall"
