#!/bin/bash
# The gallery under Xvfb, read through the probe: every gadget shows with
# its text, inside the window and without overlaps; Tab and Shift+Tab cycle
# through the controls; Enter presses OK, Escape cancels; a DPI change lays
# it out again at the new size; two galleries register different classes;
# the same without the theme library, and at 192 DPI on an 800 × 600 screen.
#   gallery_under_xvfb.sh GALLERY_EXE PROBE_EXE WORK_DIR SOURCE_DIR
gallery=$1
probe=$2
nm_work=$3/gallery_under_xvfb
nm_source=$4
. "$(dirname "$0")/lib_xvfb.sh"

probe() { timeout 60 wine "$probe" "$@"; }

# Waits until the gallery titled $1 has logged the line $2.
wait_log() {
    for _ in $(seq 300); do
        grep -qx "$2" "$nm_work/$1.log" 2>/dev/null && return 0
        sleep 0.2
    done
    fail "\"$1\" never logged \"$2\""
}

# Starts a gallery titled $1 (more environment as further arguments) and
# waits until its window shows; its log is $nm_work/$1.log.
start_gallery() {
    title=$1
    shift
    started=$(date +%s.%N)
    env "$@" timeout 300 wine "$gallery" "Z:$nm_work/$title.log" "$title" &
    probe wait "$title" 60 || fail "the gallery \"$title\" did not show"
    wait_log "$title" shown
    echo "\"$title\" shown $(echo "$(date +%s.%N) - $started" | bc) s after its start; $(grep "^first paint" "$nm_work/$title.log")"
}

# The field of the probe's line for the window with text $2 (e.g. rect=).
field() {
    probe list "$1" | awk -F '\t' -v text="$2" -v key="$3" '$3 == text { for (i = 4; i <= NF; i++) if (index($i, key) == 1) print substr($i, length(key) + 1) }'
}

# The text of the control with the focus (waiting a little for one to have it).
focused() {
    for _ in $(seq 20); do
        text=$(probe list "$1" | awk -F '\t' '$NF == "focus=1" { print $3 }')
        [ -n "$text" ] && break
        sleep 0.2
    done
    printf '%s\n' "$text"
}

press() {
    xdotool search --name "^$1\$" windowfocus --sync key "$2" || fail "xdotool could not send $2 to \"$1\""
    sleep 0.5
}

expect_texts() {
    listing=$(probe list "$1")
    for text in "C:\\R&D" "&Create a desktop shortcut" "C:\\Program Files\\Nivelmark" "Browse" "Copying files" "37 %" \
        "&OK" "Cancel" "Font normal" "Font bold" "Font larger 1" "Font larger 2" "Font larger 3" "Font smaller 1" "Font smaller 2"; do
        printf '%s\n' "$listing" | awk -F '\t' -v text="$text" '$3 == text && $4 == "visible=1" { found = 1 } END { exit !found }' ||
            { printf '%s\n' "$listing"; fail "\"$1\" shows no \"$text\""; }
    done
    printf '%s\n' "$listing" | grep -q "The agreement text. |Its second line" || fail "the agreement text lacks its line ends"
    probe check "$1" || fail "the layout of \"$1\" is not sane"
}

width_of() { field "$1" "$2" rect= | awk -F , '{ print $3 - $1 }'; }

# --- 96 DPI, themed ---------------------------------------------------------
start_display 1024x768x24
start_gallery "Gallery one"
expect_texts "Gallery one"
probe list "Gallery one" | tail -n +2 >"$nm_work/at96.txt"

# Tab from the first control round the ring and back; Shift+Tab goes back.
ring=("The agreement text. |Its second line. |Its third line." "&Create a desktop shortcut" "C:\\Program Files\\Nivelmark" "Browse" "&OK" "Cancel")
[ "$(focused "Gallery one")" = "${ring[0]}" ] || fail "the focus starts on \"$(focused "Gallery one")\""
for i in 1 2 3 4 5 0; do
    press "Gallery one" Tab
    [ "$(focused "Gallery one")" = "${ring[$i]}" ] || fail "Tab went to \"$(focused "Gallery one")\", not \"${ring[$i]}\""
done
press "Gallery one" shift+Tab
[ "$(focused "Gallery one")" = "Cancel" ] || fail "Shift+Tab went to \"$(focused "Gallery one")\""

# A second gallery has classes of its own.
start_gallery "Gallery two"
one=$(probe list "Gallery one" | head -1 | cut -f2)
two=$(probe list "Gallery two" | head -1 | cut -f2)
[[ $one == quorinMainWindow.*.class && $two == quorinMainWindow.*.class && $one != "$two" ]] ||
    fail "two galleries share or lack their class names: $one, $two"
press "Gallery two" Escape
wait_log "Gallery two" cancelled
# Back in the first window, the focus is where it was.
[ "$(focused "Gallery one")" = "Cancel" ] || fail "after the second window the focus is on \"$(focused "Gallery one")\""

# A DPI change lays the window out again: OK twice as wide, within rounding.
before=$(width_of "Gallery one" "&OK")
probe dpi "Gallery one" 192
after=$(width_of "Gallery one" "&OK")
(( after >= 2 * before - 4 && after <= 2 * before + 4 )) || fail "OK was $before wide at 96 DPI and is $after after the change to 192"
probe check "Gallery one" || fail "the layout after the DPI change is not sane"

# Enter presses the default button, OK, from a control that is no button
# (on a push button Enter presses that button, as Windows has it).
press "Gallery one" Tab
[ "$(focused "Gallery one")" = "${ring[0]}" ] || fail "Tab from Cancel went to \"$(focused "Gallery one")\""
press "Gallery one" Return
wait_log "Gallery one" "pressed OK"

# --- without the theme library ------------------------------------------------
start_gallery "Classic gallery" WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uxtheme=d"
expect_texts "Classic gallery"
press "Classic gallery" Return
wait_log "Classic gallery" "pressed OK"
stop_display
wineserver -w

# --- 192 DPI on a small screen ------------------------------------------------
set_dpi 192
start_display 800x600x24
start_gallery "Gallery at 192"
expect_texts "Gallery at 192"
# Every child of a fixed size is twice as large as at 96 DPI, within rounding
# (10 %, at least 4 pixels: the small fonts' size steps round). The large
# ones (over 150 wide or 100 high) fill the window, which the 800 × 600
# screen caps.
probe list "Gallery at 192" | tail -n +2 >"$nm_work/at192.txt"
paste "$nm_work/at96.txt" "$nm_work/at192.txt" | awk -F '\t' '
    function size(field, axis,   r) { split(substr(field, 6), r, ","); return axis == "w" ? r[3] - r[1] : r[4] - r[2] }
    function off(small, big,   slack) { slack = small / 5; if (slack < 4) slack = 4; return big < 2 * small - slack || big > 2 * small + slack }
    { if ((size($6, "w") < 150 && off(size($6, "w"), size($15, "w"))) || (size($6, "h") < 100 && off(size($6, "h"), size($15, "h")))) { print "not doubled: " $2 " \"" $3 "\" " $6 " -> " $15; bad = 1 } }
    END { exit bad }' || fail "sizes at 192 DPI are not twice those at 96"
read -r left top right bottom < <(probe list "Gallery at 192" | head -1 | sed 's/.*rect=\([-0-9,]*\).*/\1/' | tr , ' ')
(( left >= 0 && top >= 0 && right <= 800 && bottom <= 600 )) || fail "the window ($left,$top)-($right,$bottom) leaves the 800 × 600 screen"
press "Gallery at 192" Escape
wait_log "Gallery at 192" cancelled
echo "gallery: every check passed"
