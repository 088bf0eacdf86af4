# The uninstall takes away only what the install made, on one prefix:
#  1. a package without data parts: a dry install changes nothing but the
#     protocol copy's folder; the real install and its uninstall then leave
#     nothing of ours behind (the folders of make-directory jobs included);
#  2. the full package: after the install the user saves a project into the
#     product's documents folder, another codec adds its description, another
#     product puts its shortcut into the maker's start-menu group, and someone
#     plants an undo record that names a system file. The uninstall keeps all
#     of it and takes away everything else;
#  3. a destination with ";" is refused before anything is copied;
#  4. a destination with "%" is a path like any other.
NM_TEST=uninstall_keeps_user_data
. "$(dirname "$0")/lib_wine.sh"

app="$NM_DRIVE_C/Program Files (x86)/Quorin/Nivelmark-4.0"
group="$NM_DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorin"
descriptions='HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\drivers.desc'
win_ini="$NM_DRIVE_C/windows/win.ini"

# The user's own documents folder (not the one of all users).
user_documents() {
    for folder in "$NM_DRIVE_C"/users/*/Documents; do
        case $folder in */users/Public/*) ;; *) echo "$folder"; return 0 ;; esac
    done
    fail "no documents folder of the user"
}

registry_has_value() {
    wine reg query "$1" /v "$2" /reg:32 >/dev/null 2>&1
}

documents=$(user_documents)
full=$(make_package 4.0.1)
# The same package without personal files and common data: its data groups
# become make-directory jobs.
bare="$NM_DRIVE_C/pkg-bare"
cp -r "$full" "$bare"
printf '# Arguments of a package without data parts.\n' > "$bare/ops.txt"

snapshot "$NM_WORK/before.txt"

# 1. DRY, then install and uninstall, from the bare package.
protocol=$(run_for_protocol "$bare" DRY SILENT REGNVPJ)
expect_line "$protocol" "^DRY AddUninstall 'copy-dir' <- \"C:\\\\ProgramData\\\\Nivelmark\""
expect_line "$protocol" "^DRY AddUninstall 'reg-dir-machine-empty' <- \"SOFTWARE\\\\Classes\\\\NVPJFile\""
snapshot "$NM_WORK/after-dry.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after-dry.txt"

protocol=$(run_for_protocol "$bare" SILENT REGNVPJ)
expect_line "$protocol" '^End processing jobs'
[ -d "$NM_DRIVE_C/ProgramData/Nivelmark" ] || fail "no common data folder"
[ -d "$documents/Nivelmark" ] || fail "no documents folder of the product"
journal='HKLM\SOFTWARE\Quorin\Nivelmark\4.0\uninstall-path'
reg_value "$journal" copy-dir | grep -q 'C:\\ProgramData\\Nivelmark' || fail "the made folder is not recorded"
reg_value "$journal" copy | grep -q 'Quorin\\Nivelmark-4.0\\.configure' || fail ".configure is not recorded"
run_uninstall_entry
expect_clean_end "$(installed_protocol)"
expect_line "$(installed_protocol)" '^End processing jobs'
snapshot "$NM_WORK/after-bare.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after-bare.txt"

# 2. The full package, and what others put beside our files after the install.
protocol=$(run_for_protocol "$full" SILENT REGNVPJ LAGID 49)
expect_line "$protocol" '^End processing jobs'
[ -f "$documents/Nivelmark/example.nvpj" ] || fail "no personal files"
printf 'years of work\n' > "$documents/Nivelmark/My Project.nvpj"
wine reg add "$descriptions" /v other-codec.dll /d 'Other Codec' /f /reg:32 >/dev/null 2>&1
[ -d "$group" ] || fail "no start-menu group"
printf 'another product\n' > "$group/Other Product.lnk"
planted="$app/uii/C--windows-win.ini"
mkdir -p "$planted"
printf 'planted\n' > "$planted/file"
printf 'OVER=1 OREV=0 OREL=0\nNVER=1 NREV=0 NREL=0\nFILE="C:\\windows\\win.ini"\n' > "$planted/ops.txt"
cp "$win_ini" "$NM_WORK/win.ini"

run_uninstall_entry
uprotocol=$(installed_protocol)
expect_clean_end "$uprotocol"
expect_line "$uprotocol" '^End processing jobs'
cmp -s "$win_ini" "$NM_WORK/win.ini" || fail "the planted undo record replaced win.ini"
! grep -q '^Restore file' "$uprotocol" || fail "a planted undo record was restored"
expect_line "$uprotocol" '^warn<>: Skip UndoRecord .*"C:\\windows\\win.ini": not recorded'
[ ! -d "$app" ] || fail "the program folder is still there"

[ -f "$documents/Nivelmark/My Project.nvpj" ] || fail "the user's project is gone"
[ ! -e "$documents/Nivelmark/example.nvpj" ] || fail "a personal file of ours stayed"
[ ! -e "$documents/Nivelmark/workshops" ] || fail "a folder of ours stayed"
expect_line "$uprotocol" 'Documents\\Nivelmark" is not empty - kept'
registry_has_value "$descriptions" other-codec.dll || fail "the other codec's description is gone"
! registry_has_value "$descriptions" quorin-codec.dll || fail "our codec description stayed"
[ -f "$group/Other Product.lnk" ] || fail "the other product's shortcut is gone"
[ -z "$(find "$group" -name 'Nivelmark*')" ] || fail "a shortcut of ours stayed"

# 3. A destination with ";" would be recorded whole and split by the
#    uninstall, which would then remove the user's folder before the ";":
#    the install refuses it before anything is copied.
shared="$NM_DRIVE_C/users/Public/Documents/Shared"
mkdir -p "$shared"
printf 'the user'"'"'s media\n' > "$shared/clip.txt"
forget_protocols "$full"
run_setup "$full" SILENT DSTALLDOCUMENTSPATH 'C:\users\Public\Documents\Shared;Media\Nivelmark' >&2 || true
protocol=$(run_protocol "$full")
expect_line "$protocol" 'Destination "C:\\users\\Public\\Documents\\Shared;Media\\Nivelmark" holds ";"'
expect_line "$protocol" '^error<>: jobs abort'
! grep -q '^Job 2)\|^Copy [^P]\|MkDir' "$protocol" || fail "the refused install ran a job after the check"
[ ! -e "$app" ] || fail "the refused install made the program folder"
[ "$(cat "$shared/clip.txt")" = "the user's media" ] || fail "the user's folder was touched"
rm -r "$shared"

# 4. A "%" in a destination is a character of its path ("%%" on the command
#    line): the files go into "100% Titles", not into the user's existing
#    "100Titles", and the uninstall takes them from there and nothing else.
titles="$NM_DRIVE_C/users/Public/Documents/100% Titles"
users_titles="$NM_DRIVE_C/users/Public/Documents/100Titles"
mkdir -p "$users_titles"
printf 'the user'"'"'s titles\n' > "$users_titles/list.txt"
run_for_protocol "$full" SILENT DSTALLDOCUMENTSPATH 'C:\users\Public\Documents\100%% Titles' >/dev/null
[ -n "$(ls -A "$titles" 2>/dev/null)" ] || fail "nothing was installed into the folder with a %"
[ "$(ls -A "$users_titles")" = list.txt ] || fail "our files went into the user's 100Titles"
run_uninstall_entry
[ ! -e "$titles" ] || fail "the folder with a % stayed after the uninstall"
[ "$(cat "$users_titles/list.txt")" = "the user's titles" ] || fail "the user's 100Titles was touched"
rm -r "$users_titles"

# What the others put there goes with them; then the machine is as before.
rm "$documents/Nivelmark/My Project.nvpj" "$group/Other Product.lnk"
rmdir "$documents/Nivelmark" "$group"
if grep -q -F 'drivers.desc]' "$NM_WORK/before.txt"; then
    wine reg delete "$descriptions" /v other-codec.dll /f /reg:32 >/dev/null 2>&1
else
    wine reg delete "$descriptions" /f /reg:32 >/dev/null 2>&1
fi
snapshot "$NM_WORK/after-full.txt"
expect_no_leftovers "$NM_WORK/before.txt" "$NM_WORK/after-full.txt"
echo "PASS uninstall_keeps_user_data"
