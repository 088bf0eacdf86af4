# A dry run of every mode only says what it would do: install, update,
# extra pack and uninstall write their "DRY" lines and change no file and no
# registry value, before an installation and on top of one: not even the
# folders later jobs of the run would need (a real install afterwards would
# take them for the user's). A dry uninstall started from the uninstall
# entry passes "dry" on to the copy it relaunches.
NM_TEST=dry_runs
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_wizard.sh"

# Runs the setup dry and silent from a package with the arguments given;
# prints the protocol of that run.
dry_run() {
    dir=$1
    shift
    run_for_protocol "$dir" DRY SILENT "$@"
}

expect_lines() {
    file=$1
    shift
    for pattern in "$@"; do
        expect_line "$file" "$pattern"
    done
}

# Fails unless the snapshot AFTER equals BEFORE but for the protocols.
expect_unchanged() {
    echo "checking that $3 changed nothing" >&2
    expect_no_leftovers "$1" "$2"
}

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/before.txt"

# Install: every job kind of the product script, dry.
protocol=$(dry_run "$pkg" REGNVPJ AskCustomer REMREFIMAGES ShortcutViewName1 Extra \
    ShortcutPath1 "https://www.quorin.example/")
expect_lines "$protocol" '^###### DRY ######' 'DRY Copy Nivelmark.exe' 'DRY Copy sample.dat' \
    "^DRY AddUninstall 'copy-dir' <- \"C:\\\\ProgramData\\\\Nivelmark\"" \
    "^DRY AddUninstall 'copy' <- \"C:\\\\windows\\\\system32\\\\quorin-codec.dll\"" \
    '^DRY: Make_ConfigureFile' '^DRY: Set Registry: ".nvpj\\"  <=  "NVPJFile"' \
    '^DRY: Set Registry: "NVPJFile\\Shell\\Open\\Command\\"  <=  ""C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\nivelmark.exe" FILE "%1""' \
    "^DRY AddUninstall 'reg-dir-machine-empty' <- \"SOFTWARE\\\\Classes\\\\.nvpj\"" \
    "^DRY AddUninstall 'reg-key-machine' <- \"SOFTWARE\\\\Classes\\\\.nvpj\\\\\"" \
    '^DRY: Registry_MakeSoftwareItem' '^DRY: Registry_AddAppInstall' \
    '^DRY: RegisterCodec quorin-codec.dll|Quorin Codec' \
    "^DRY AddUninstall 'reg-key-machine' <- \"SOFTWARE\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\Drivers32\\\\" \
    '^DRY: make uninstall-ops' '^Uninstall-Ops:' '^MAINNAME = "Nivelmark"' \
    'DRY link "https://www.quorin.example/" -> "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Quorin\\Extra"' \
    'DRY link "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\Nivelmark.exe" -> ' \
    '^Job [0-9]*): @Remove Ref-Images' '\\Quorin\\Nivelmark-4.0\\tl" is not exists' \
    '"C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0\\filename.exe" is not exists' \
    '^DRY: AskCustomer' '^DRY: open "https://www.quorin.example/feedback/gb/Nivelmark-40.html"' \
    '^End processing jobs'
# The configure program is not in the package: no start is even pretended.
! grep -q 'ExecuteExternalSetup' "$protocol" || fail "a missing program was started dry"
! grep -q -e '^OpenHttp:' -e '^Copy [^P]' -e '^Overwrite ' "$protocol" || fail "the dry install did something"
snapshot "$NM_WORK/after-install.txt"
expect_unchanged "$NM_WORK/before.txt" "$NM_WORK/after-install.txt" "the dry install"

# The other modes without an installation: update and extra pack find
# none, the uninstall has nothing to do.
protocol=$(wizard_page=17 expected_code=3 dry_run "$pkg" UPDATE CPAPP)
expect_lines "$protocol" 'Missing installation for update' '^warn<>: DRY is on' '^Update Mode'
protocol=$(wizard_page=18 expected_code=3 dry_run "$pkg" EXTRAPACK)
expect_lines "$protocol" '^Detect Installation-Destination:' 'Missing installation for extra-pack' \
    '^warn<>: DRY is on' '^ExtraPack Mode'
protocol=$(dry_run "$pkg" UNINSTALL)
expect_lines "$protocol" '^###### DRY ######' '^End processing jobs'
snapshot "$NM_WORK/after-modes.txt"
expect_unchanged "$NM_WORK/after-install.txt" "$NM_WORK/after-modes.txt" "a dry update, extra pack or uninstall"

# On top of a real installation: a newer package's update and an extra pack,
# both dry, leave the installed 4.0.1 as it is.
protocol=$(run_for_protocol "$pkg" SILENT REGNVPJ)
expect_line "$protocol" '^End processing jobs'
snapshot "$NM_WORK/installed.txt"
newer=$(make_package 4.0.2)
protocol=$(dry_run "$newer" UPDATE CPAPP)
expect_lines "$protocol" '^Source "Nivelmark.exe" .* V4.0.2' '^Destination V4.0.1' 'DRY Overwrite Nivelmark.exe' \
    '^DRY: make uninstall-ops' '^End processing jobs'
protocol=$(dry_run "$newer" EXTRAPACK)
expect_lines "$protocol" '^Find App "Nivelmark 4.0"' '^DRY: Set Registry: "SOFTWARE\\Quorin\\Nivelmark\\4.0\\' \
    '^End processing jobs'
snapshot "$NM_WORK/after-updates.txt"
expect_unchanged "$NM_WORK/installed.txt" "$NM_WORK/after-updates.txt" "a dry update or extra pack"

# The uninstall entry's command, dry: the relaunched copy runs dry too and
# only lists what it would remove.
run_uninstall_entry dry
expect_line "$(protocol_in "$NM_DRIVE_C")" '^Run: () .*uninstall.exe "PATHVERSION \\"4.0\\" MAINNAME \\"Nivelmark\\" uninstall silent dry"'
protocol=$(installed_protocol)
[ -n "$protocol" ] || fail "no protocol of the relaunched uninstaller"
expect_clean_end "$protocol"
expect_lines "$protocol" '^DRY: Redo' \
    '^DRY: removedir_rekrusive "C:\\Program Files (x86)\\Quorin\\Nivelmark-4.0" \[\*\]' \
    '^DRY: removedir "C:\\ProgramData\\Nivelmark"' \
    '^DRY: remove "C:\\users\\Public\\Desktop\\Nivelmark 4.0.lnk"' \
    '^DRY: remove "C:\\windows\\system32\\quorin-codec.dll"' \
    '^DRY: IDL_RegisteryRemoveDir "SOFTWARE\\Classes\\.nvpj"' \
    '^DRY: IDL_RegisteryRemoveValue "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32\\' \
    '^DRY: Registry_RemSoftwareItem' '^DRY: Registry_RemAppInstall' '^End processing jobs'
snapshot "$NM_WORK/after-uninstall.txt"
expect_unchanged "$NM_WORK/installed.txt" "$NM_WORK/after-uninstall.txt" "the dry uninstall"
echo "PASS dry_runs"
