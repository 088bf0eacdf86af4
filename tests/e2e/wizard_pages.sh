# Pages that change nothing on the machine, in one prefix:
# a. UNATTENDED never opens a window: with no destination, with a missing
#    installation and with a failing job the probe sees no window while the
#    run lasts, and the run ends with its code and protocol line;
# b. each of the ten languages shows its own window title and button labels,
#    byte for byte as the text tables have them (UTF-8 read back through the
#    probe);
# c. the destination page refuses a CD-ROM drive, a path without a drive
#    letter, a drive without free space and a file: its message says why,
#    Next stays disabled (the mouse cannot press it, Enter does nothing),
#    and an accepted folder is the one the ready page lists.
NM_TEST=wizard_pages
. "$(dirname "$0")/lib_wine.sh"
. "$(dirname "$0")/lib_faults.sh"
. "$(dirname "$0")/lib_wizard.sh"

pkg=$(make_package 4.0.1)
snapshot "$NM_WORK/base.txt"

# --- a. unattended runs show no window -----------------------------------------------
stop_file="$NM_WORK/watch.stop"
# unattended_run CODE ARGUMENTS...: the run from the package, watched by
# the probe from before its start until its end, on the display (where a
# window could show); prints its protocol.
unattended_run() {
    code=$1
    shift
    rm -f "$stop_file" "$NM_WORK/windows.txt"
    new_display_session
    (on_display timeout "$NM_RUN_LIMIT" wine "$NM_PROBE" watch "$(winepath -w "$stop_file")" >"$NM_WORK/windows.txt" 2>&1) &
    watcher=$!
    forget_protocols "$pkg"
    # Not run_setup: its wait for every process of the prefix would wait
    # for the watch.
    status=0
    (cd "$pkg" && on_display timeout "$NM_RUN_LIMIT" wine "$NM_EXE" UNATTENDED "$@") >&2 || status=$?
    touch "$stop_file"
    wait "$watcher" || fail "the window watch failed: $(cat "$NM_WORK/windows.txt")"
    timeout 60 wineserver -w || fail "processes of the prefix outlived the run by a minute"
    [ ! -s "$NM_WORK/windows.txt" ] || fail "UNATTENDED $* opened windows: $(cat "$NM_WORK/windows.txt")"
    [ $status = "$code" ] || fail "UNATTENDED $*: exit code $status, expected $code"
    protocol=$(run_protocol "$pkg")
    expect_clean_end "$protocol"
    echo "$protocol"
}
protocol=$(unattended_run 4 INSTALLDIR 'Q:\Nivelmark')
expect_line "$protocol" '^warn<>: Unattended: no wizard after the fallback (no destination)'
protocol=$(unattended_run 3 UPDATE)
expect_line "$protocol" '^warn<>: Unattended: no wizard after the fallback (installation missing)'
mv "$pkg/current" "$pkg/current.away"
protocol=$(unattended_run 2 INSTALLDIR 'C:\Titles\Nivelmark')
expect_line "$protocol" '^warn<>: Unattended: no wizard after the fallback (jobs failed)'
mv "$pkg/current.away" "$pkg/current"
rm -rf "$NM_DRIVE_C/Titles"
timeout 60 wine reg delete 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quorin-Nivelmark-4.0' /f /reg:32 \
    >/dev/null 2>&1 || true
timeout 60 wine reg delete 'HKLM\SOFTWARE\Quorin' /f /reg:32 >/dev/null 2>&1 || true

# --- b. ten languages ------------------------------------------------------------------
# LAGID | window title (text 2) | welcome title (3) | Back (133) | Next (132) | Cancel (111) | agreement's Next (137)
languages=(
    '31|Installatie van Nivelmark – een product van Quorin |Welkom bij de installatie|<< Vorige|Volgende >>|Annuleren|Ik ga akkoord met de voorwaarden van deze licentieovereenkomst'
    '33|Installation de Nivelmark – un produit Quorin |Bienvenue dans le programme d’installation|<< Précédent|Suivant >>|Annuler|J’accepte les termes de ce contrat de licence'
    '34|Instalación de Nivelmark – un producto de Quorin |Bienvenido a la instalación|<< Atrás|Siguiente >>|Cancelar|Acepto los términos del contrato de licencia'
    '39|Installazione di Nivelmark – un prodotto Quorin |Benvenuti nel programma di installazione|<< Indietro|Avanti >>|Annulla|Accetto i termini del presente contratto di licenza'
    '44|Install Nivelmark - a Quorin product |Welcome to the installation|<< Back|Next >>|Cancel|I accept the terms of this License Agreement'
    '48|Instalacja programu Nivelmark – produkt firmy Quorin |Witamy w programie instalacyjnym|<< Wstecz|Dalej >>|Anuluj|Akceptuję warunki niniejszej umowy licencyjnej'
    '49|Installation von Nivelmark – ein Quorin-Produkt |Willkommen zur Installation|<< Zurück|Weiter >>|Abbrechen|Ich akzeptiere die Bedingungen dieser Lizenzvereinbarung'
    '351|Instalação de Nivelmark – um produto Quorin |Bem-vindo à instalação|<< Anterior|Seguinte >>|Cancelar|Aceito os termos deste contrato de licença'
    '1003|Nivelmark のインストール - Quorin 製品 |インストールへようこそ|<< 戻る|次へ >>|キャンセル|使用許諾契約の条項に同意します'
    '1004|安装 Nivelmark - Quorin 公司产品 |欢迎使用安装程序|<< 上一步|下一步 >>|取消|我接受本许可协议的条款'
)
for entry in "${languages[@]}"; do
    IFS='|' read -r lagid title welcome back next cancel accept <<<"$entry"
    forget_protocols "$pkg"
    start_setup "$pkg" DRY LAGID "$lagid"
    wait_page 1
    [ "$(window_title)" = "$title" ] || fail "LAGID $lagid: window title \"$(window_title)\", expected \"$title\""
    expect_shown "$welcome" "$next" "$cancel"
    [ "$(button_state "$back")" = 'visible=0 enabled=1' ] || fail "LAGID $lagid: no hidden \"$back\": $(button_state "$back")"
    press "$next"
    wait_page 8
    expect_shown "$accept" "$cancel"
    press "$cancel"
    end_setup 0
    expect_views 1 8
done

# --- c. refused destinations -----------------------------------------------------------
no_drive='Drive not recognised' not_internal='Target drive could not be found or is not|an internal hard drive.'
choose_hard_drive='Please choose a hard drive' no_letter='Drive letter is missing'
too_small='Please choose a larger hard drive' not_directory='Destination must be a directory!'
next='Next >>' cancel='Cancel'

# The page refuses the choice: its message, Next shown but disabled, and
# neither the mouse nor Enter in the path field leaves the page.
expect_refused() {
    expect_shown "$@"
    [ "$(button_state "$next")" = 'visible=1 enabled=0' ] || fail "Next is \"$(button_state "$next")\" for a refused choice"
    ! probe press "$wizard" "$next" 2>/dev/null || fail "the mouse pressed a disabled Next"
    if printf '%s\n' "$page_listing" | awk -F '\t' '$NF == "focus=1" && $2 == "Edit" { f = 1 } END { exit !f }'; then
        key Return
        sleep 1
        [ "$(view_lines | grep -c '^')" = "$views_seen" ] || fail "Enter left the page with a refused choice"
    fi
}

# type_path PATH: types PATH into the path field and reads the page again.
type_path() {
    type_text "$1"
    page_listing=$(probe list "$wizard")
}

mkdir -p "$NM_WORK/cdrom/Programs"
add_drive e cdrom "$NM_WORK/cdrom"
set_program_files 'E:\Programs'
echo blocker > "$NM_DRIVE_C/blocker"
# A hard-disk drive without free space: ramfs reports none. The drives are
# in place before the run (a drive is added with every process of the
# prefix ended).
full=$(mktemp -d /tmp/nm-full.XXXXXX)
full_drive=
if mount -t ramfs ramfs "$full" 2>/dev/null; then
    nm_at_exit='umount "$full" 2>/dev/null; rmdir "$full"'
    full_drive=d
    mkdir "$full/Programs"
    add_drive d hd "$full"
else
    echo "the drive without free space is left out: this machine refuses the ramfs mount"
fi
forget_protocols "$pkg"
start_setup "$pkg" PAGE 9
wait_page 9
# The default, below the program folder on the CD-ROM drive.
expect_refused "$no_drive" "$not_internal" "$choose_hard_drive"
expect_run_line '^warn<>: Cannot find Drive "E:\\"'
focus_edit_field
type_path 'Programs\Nivelmark'
expect_refused "$no_letter"
expect_run_line '^error<>: getdrivepart "Programs\\Nivelmark" fail'
type_path 'C:\blocker'
expect_refused "$not_directory"
expect_run_line '^warn<>: "C:\\blocker" is not a directory'
if [ -n "$full_drive" ]; then
    type_path 'D:\Programs'
    expect_refused "$too_small"
    expect_run_line '^warn<>: Not enough space on Drive "D:\\"'
fi
type_path 'C:\Chosen'
expect_shown 'Selected destination: "C:\"'
expect_not_shown "$no_drive" "$no_letter" "$not_directory" "$too_small"
[ "$(button_state "$next")" = 'visible=1 enabled=1' ] || fail "Next is \"$(button_state "$next")\" for C:\\Chosen"
press "$next"
wait_page 10
printf '%s\n' "$page_listing" | grep -q -F 'C:\Chosen\Nivelmark-4.0' || { printf '%s\n' "$page_listing" >&2; fail "the ready page does not list C:\\Chosen\\Nivelmark-4.0"; }
press "$cancel"
end_setup 0
expect_views 9 13 10
rm "$NM_DRIVE_C/blocker"
set_program_files "$program_files"
remove_drive e
if [ -n "$full_drive" ]; then
    remove_drive d
    umount "$full"
    nm_at_exit=
fi
rmdir "$full"
snapshot "$NM_WORK/after.txt"
expect_no_leftovers "$NM_WORK/base.txt" "$NM_WORK/after.txt"
echo "PASS wizard_pages"
