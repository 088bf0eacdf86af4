# The language of the texts follows the system language, the "language.id"
# override and LAGID; a text given on the command line survives every table.
# Each run ends on the install's welcome page with Cancel in its language.
NM_TEST=language_choice
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

work="$NM_DRIVE_C/work"
mkdir -p "$work"
protocol="$work/nivelmark-protocol.txt"

# Runs the setup dry with a locale and arguments; prints the run's
# language line.
language_line() {
    locale=$1
    shift
    rm -f "$protocol"
    setup_locale=$locale wizard_page=1 run_setup "$work" DRY "$@" || fail "exit code $?"
    grep -a 'System language is' "$protocol" | tail -1
}

check() {
    expected=$1
    shift
    line=$(language_line "$@")
    [ "$line" = "$expected" ] || fail "with $*: got '$line', expected '$expected'"
}

check 'System language is german, choose german now.' de_DE.UTF-8
grep -a -q '^28       WelcomeUpdateTitle {%k63 – Update installieren} -> {Nivelmark – Update installieren}' \
    "$protocol" || fail "German texts not in the listing"
check 'System language is danish, choose english now.' da_DK.UTF-8
check 'System language is unknown-language [0][0x408], choose english now.' el_GR.UTF-8
check 'System language is french, choose french now.' de_DE.UTF-8 LAGID 33
check 'System language is danish, choose english now.' en_US.UTF-8 LAGID 45

line=$(language_line ja_JP.UTF-8 UPDATEWELCOMETITLE "Given Title")
[ "$line" = 'System language is japanese, choose japanese now.' ] || fail "Japanese: $line"
grep -a -q '^28       WelcomeUpdateTitle {Given Title}' "$protocol" || fail "UPDATEWELCOMETITLE did not survive"

# "language.id" overrides the system language; 0 or another type is ignored.
wine reg add 'HKCU\Software\Quorin' /v language.id /t REG_DWORD /d 0x407 /f >/dev/null 2>&1
check 'System language is german, choose german now.' en_US.UTF-8
wine reg add 'HKCU\Software\Quorin' /v language.id /t REG_DWORD /d 0 /f >/dev/null 2>&1
check 'System language is english, choose english now.' en_US.UTF-8
wine reg add 'HKCU\Software\Quorin' /v language.id /t REG_SZ /d 1031 /f >/dev/null 2>&1
check 'System language is english, choose english now.' en_US.UTF-8
echo "PASS language_choice"
