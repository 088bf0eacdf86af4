# Host editors in one prefix: every host of the host table installed as
# its installer leaves it (registry fixtures in the 32-bit view, folders in
# the prefix). A silent dry run finds each, in the fixed order, and lists
# one job per plug-in without changing anything; a key of the 64-bit view
# stays unseen; ALLPKT finds After Effects and Sony Vegas as ALLPLUGS does.
# Then the round trip: a Premiere folder with an older plug-in, a real
# install with undo records, the uninstall through the Windows entry, and
# the old plug-in back byte for byte with nothing else left.
NM_TEST=hosts
. "$(dirname "$0")/lib_wine.sh"

fixtures="$NM_SOURCE/tests/fixtures/hosts"
pf="$NM_DRIVE_C/Program Files (x86)"

import_reg() {
    wine reg import "$(winepath -w "$fixtures/$1")" "/reg:$2" >/dev/null 2>&1 || fail "cannot import $1"
}

# The folders the hosts' installers make.
for folder in "Adobe/Adobe Premiere Pro CS4/Plug-ins/Common/Quorin" "Adobe/Adobe Premiere Pro CS4/Plug-ins/en_US" \
    "Corel/Corel VideoStudio Pro X5/vft_plug" "Canopus/REXEdit/Effect" "Canopus/EDIUS 5/Plugin" \
    "Grass Valley/EDIUS 6/Plugin" "Pinnacle/Edition 5/Programs" "Pinnacle/Edition 5/PlugIns/RTFx" \
    "Pinnacle/Studio 12/PlugIns/RTFx" "Avid/Avid Studio/PlugIns/RTFxV2" "Avid/AVX2_Plug-ins" \
    "Adobe/Adobe After Effects CC/Support Files/Plug-ins" "Adobe/Adobe After Effects CC/Support Files/Presets" \
    "Sony/Vegas Pro 11.0/OFX Video Plug-Ins"; do
    mkdir -p "$pf/$folder"
done
mkdir -p "$NM_DRIVE_C/ProgramData/Magix/Common"
# A Premiere that only the folder search finds, with an old plug-in in a language folder.
elements="$pf/Adobe/Adobe Premiere Elements 7"
mkdir -p "$elements/Plug-ins/Common" "$elements/Plug-ins/de_DE"
cp "$(dirname "$NM_EXE")/tests/fixtures/sample/vx-guiexp.dll" "$elements/Plug-ins/de_DE/vf-quorin-nivelmark.prm" 2>/dev/null \
    || printf 'old plug-in\n' > "$elements/Plug-ins/de_DE/vf-quorin-nivelmark.prm"
for fixture in premiere corel rexedit edius5 edius6 pinnacle-edition pinnacle-studio avid-studio media-composer \
    after-effects sony-vegas; do
    import_reg "$fixture.reg" 32
done
import_reg only-64bit.reg 64

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/before.txt"

# Every line must be there, in the order given.
expect_in_order() {
    file=$1
    shift
    python3 - "$file" "$@" <<'PY' || fail "lines out of order or missing in $file"
import sys
text = open(sys.argv[1], encoding='utf-8-sig', errors='replace').read().replace('\r', '')
at = 0
for line in sys.argv[2:]:
    found = text.find(line, at)
    if found < 0:
        sys.exit('missing after position %d: %r' % (at, line))
    at = found + len(line)
PY
}

q() { printf '%s' "$1" | sed 's/\\/\\\\/g'; }  # a path as "%#S" shows it

# Fails unless a line of the file is exactly TEXT.
expect_exact() {
    grep -q -x -F -- "$2" "$1" || fail "no line '$2' in $1"
}
P='C:\Program Files (x86)'

protocol=$(run_for_protocol "$pkg" SILENT DRY ALLPLUGS)
cp "$protocol" "$NM_WORK/allplugs.txt"
expect_in_order "$NM_WORK/allplugs.txt" \
    'Premiere Importer-Plugin: "current\im-quorin-nivelmark.prm" available' \
    'Sony-Plugin: "current\.ofx\Nivelmark.bundel" available' \
    $'\nScan premiere:\n' \
    '+++++++++ Begin Scan Registry [id=0] ++++++++++++' \
    '1: "SOFTWARE\Adobe\Premiere Pro\CurrentVersion\Plug-InsDir"' \
    "    \"$(q "$P\\Adobe\\Adobe Premiere Pro CS4\\Plug-ins\\Common\\Quorin")\"" \
    '---------- end ------------' \
    "    \"$(q "$P\\Adobe\\Adobe Premiere Pro CS4\\plug-ins\\Common")\"" '    skip - already in job-list' \
    $'\nScan Corel\n' "    \"$(q "$P\\Corel\\Corel VideoStudio Pro X5\\vft_plug")\"" \
    $'\nScan RexEdit\n' "    \"$(q "$P\\Canopus\\REXEdit\\Effect")\"" \
    $'\nScan edius 4,5\n' "    \"$(q "$P\\Canopus\\EDIUS 5\\Plugin")\"" '    skip - already in job-list' \
    $'\nScan edius 6\n' "    \"$(q "$P\\Grass Valley\\EDIUS 6\\Plugin")\"" \
    $'\nScan PinEdition\n' "    \"$(q "$P\\Pinnacle\\Edition 5\\PlugIns\\RTFx")\"" \
    $'\nScan PinStudio\n' "    \"$(q "$P\\Pinnacle\\Studio 12\\PlugIns\\RTFx")\"" \
    $'\nScan AvidStudio\n' "    \"$(q "$P\\Avid\\Avid Studio\\PlugIns\\RTFxV2\\Quorin\\Nivelmark")\"" \
    $'\nScan MediaComposer\n' "    \"$(q "$P\\Avid\\AVX2_Plug-ins")\"" \
    '+++++++++ Begin MediaComposer Dos ++++++++++++' "$P\\Avid - exists" '    skip - already in job-list' \
    $'\nScan MagixDelux\n' '    "C:\\ProgramData\\Magix\\Common\\VideoImportPlugins"' \
    $'\nScan AfterEffects\n' "  plugins: \"$(q "$P\\Adobe\\Adobe After Effects CC\\Support Files\\Plug-ins")\"" \
    $'\nScan SonyVegas\n' "    \"$(q "$P\\Sony\\Vegas Pro 11.0\\OFX Video Plug-Ins")\"" \
    'List of Jobs:'
! grep -q 'Premiere Pro 64' "$protocol" || fail "a key of the 64-bit view was found"
! grep -q 'Scan OFX' "$protocol" || fail "the OFX family has no switch"
# One copy job per plug-in, each listed once with its destination.
for destination in \
    'Adobe\Adobe Premiere Pro CS4\Plug-ins\Common\Quorin\im-quorin-nivelmark.prm' \
    'Adobe\Adobe Premiere Pro CS4\Plug-ins\Common\Quorin\vf-quorin-nivelmark.prm' \
    'Corel\Corel VideoStudio Pro X5\vft_plug\QuorinNivelmark40Corel4.vft' \
    'Corel\Corel VideoStudio Pro X5\vft_plug\QuorinPathway40Corel4.vft' \
    'Corel\Corel VideoStudio Pro X5\vft_plug\QuorinRididoro40Corel4.vft' \
    'Canopus\REXEdit\Effect\nivelmark-rex.dll' 'Canopus\EDIUS 5\Plugin\nivelmark4.tpi' \
    'Grass Valley\EDIUS 6\Plugin\quorin-nivelmark.tpi' 'Pinnacle\Edition 5\PlugIns\RTFx\quorinnivelmark.fex' \
    'Pinnacle\Studio 12\PlugIns\RTFx\quorinnivelmark2.fex' \
    'Avid\Avid Studio\PlugIns\RTFxV2\Quorin\Nivelmark\quorin-nivelmark2.fex' \
    'Avid\AVX2_Plug-ins\quorin-nivelmark.avx' \
    'Adobe\Adobe After Effects CC\Support Files\Plug-ins\Quorin\quorin-nivelmark.aex' \
    'Sony\Vegas Pro 11.0\OFX Video Plug-Ins\Nivelmark.bundel'; do
    count=$(sed -n '/^List of Jobs:/,/^Begin processing/p' "$protocol" | grep -c -F -x "	$P\\$destination" || true)
    [ "$count" = 1 ] || fail "job list shows $P\\$destination $count times"
done
expect_line "$protocol" 'C:\\ProgramData\\Magix\\Common\\VideoImportPlugins\\NivelmarkMagixImporter.dll'
# Premiere Elements, found by the folder search alone (its place among the
# folder results follows the directory listing).
expect_exact "$protocol" "    \"$(q "$P\\Adobe\\Adobe Premiere Elements 7\\plug-ins\\Common")\""
# The folder-search entry's language folders: the old plug-in goes; the
# registry entry's search lists its own "Quorin" folder and removes nothing.
expect_exact "$protocol" "Looking for localize-names \"$P\\Adobe\\Adobe Premiere Elements 7\\plug-ins\": de_DE/vf-quorin-nivelmark.prm "
# Each of its two entries (importer and filter) searches and finds the file.
[ "$(sed -n '/^List of Jobs:/,/^Begin processing/p' "$protocol" | grep -c '^[0-9]*) Remove old plugin$')" = 2 ] \
    || fail "not the two removals of the old plug-in in de_DE"
# A dry run changes nothing but the protocol copy.
snapshot "$NM_WORK/after-dry.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after-dry.txt"

# ALLPKT: the same families, After Effects and Sony Vegas included.
protocol=$(run_for_protocol "$pkg" SILENT DRY ALLPKT)
expect_in_order "$protocol" $'\nScan premiere:\n' $'\nScan MagixDelux\n' $'\nScan AfterEffects\n' $'\nScan SonyVegas\n'

# The round trip: an older Premiere plug-in is replaced and comes back.
rm -rf "$elements"
quorin="$pf/Adobe/Adobe Premiere Pro CS4/Plug-ins/Common/Quorin"
python3 - "$pkg/current/vf-quorin-nivelmark.prm" "$quorin/vf-quorin-nivelmark.prm" <<'PY'
import re, sys
data = open(sys.argv[1], 'rb').read()
tag = re.search(rb'\$VER: [^ ]+ [0-9.]+', data).group(0)
old = tag.rsplit(b' ', 1)[0] + b' 3.9.0'
open(sys.argv[2], 'wb').write(data.replace(tag, old[:len(tag)].ljust(len(tag))))
PY
cp "$quorin/vf-quorin-nivelmark.prm" "$NM_WORK/old-plugin.prm"
snapshot "$NM_WORK/before-install.txt"
protocol=$(run_for_protocol "$pkg" SILENT PREMIERE ENABLEUNDO)
cmp -s "$quorin/vf-quorin-nivelmark.prm" "$pkg/current/vf-quorin-nivelmark.prm" || fail "the plug-in was not replaced"
[ -f "$quorin/im-quorin-nivelmark.prm" ] || fail "the importer was not installed"
[ "$(reg_value 'HKLM\SOFTWARE\Quorin\Nivelmark\4.0' premdir)" = 'C:\ProgramData\Quorin\Nivelmark\PremiereProjects' ] \
    || fail "no premdir in the product key"
! grep -q 'Remove old plugin' "$protocol" || fail "the install removed a plug-in it installs"
run_uninstall_entry
cmp "$quorin/vf-quorin-nivelmark.prm" "$NM_WORK/old-plugin.prm" || fail "the old plug-in did not come back"
[ ! -e "$quorin/im-quorin-nivelmark.prm" ] || fail "the importer stayed after the uninstall"
snapshot "$NM_WORK/after-uninstall.txt"
expect_no_leftovers "$NM_WORK/before-install.txt" "$NM_WORK/after-uninstall.txt"

# The same with an update in between: the update replaces the plug-in
# again, and the uninstall still brings back the one from before the install.
newer=$(make_package 4.0.2)
run_for_protocol "$pkg" SILENT PREMIERE ENABLEUNDO >/dev/null
run_for_protocol "$newer" SILENT UPDATE CPAPP PREMIERE ENABLEUNDO >/dev/null
cmp -s "$quorin/vf-quorin-nivelmark.prm" "$newer/current/vf-quorin-nivelmark.prm" || fail "the update did not replace the plug-in"
run_uninstall_entry
cmp "$quorin/vf-quorin-nivelmark.prm" "$NM_WORK/old-plugin.prm" || fail "the old plug-in did not come back after an update"
snapshot "$NM_WORK/after-update-uninstall.txt"
expect_no_leftovers "$NM_WORK/before-install.txt" "$NM_WORK/after-update-uninstall.txt"

# Hostile registry data, and more RexEdit installations than the table
# keeps: a protocol line for each, no crash.
import_reg hostile.reg 32
python3 - "$NM_WORK/many.reg" <<'PY'
import sys
with open(sys.argv[1], 'w', newline='\r\n') as out:
    out.write('REGEDIT4\n\n')
    for i in range(300):
        out.write('[HKEY_LOCAL_MACHINE\\SOFTWARE\\Canopus\\Rex%03d\\Installation]\n' % i)
        out.write('"DestDir"="C:\\\\Rex\\\\%03d"\n\n' % i)
PY
wine reg import "$(winepath -w "$NM_WORK/many.reg")" /reg:32 >/dev/null 2>&1 || fail "cannot import the 300 installations"
for i in $(seq -w 0 299); do mkdir -p "$NM_DRIVE_C/Rex/$i/Effect"; done
protocol=$(run_for_protocol "$pkg" SILENT DRY REXEDIT)
expect_exact "$protocol" '    skip - "Canopus\REXEdit" not an absolute path'
expect_exact "$protocol" "    skip - \"$P\\Canopus\\A;B\" holds a ';'"
expect_exact "$protocol" "    skip - \"$P\\Canopus\\100%k19\" holds a '%'"
expect_exact "$protocol" '1: skip - registry path of 342 characters, name of 303: too long'
# A base key that does not exist: the block is empty.
expect_in_order "$protocol" $'HKEY_LOCAL_MACHINE:SOFTWARE\\Canopus\\DVRaptor\\Installation\\DestDir\n\n---------- end'
[ "$(grep -c '^    skip - host table full (255 entries)$' "$protocol")" = 46 ] || fail "not 46 installations beyond the table"
! grep -q -F 'Canopus\Number' "$protocol" || fail "a number value was taken for a path"
[ "$(sed -n '/^List of Jobs:/,/^Begin processing/p' "$protocol" | grep -c '^[0-9]*) Canopus plug-in')" = 255 ] \
    || fail "not 255 RexEdit copies"
echo "PASS: hosts"
