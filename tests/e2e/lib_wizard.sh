# Shared by the end-to-end scripts whose runs show the wizard, sourced after
# lib_wine.sh: a display of the script's own (Xvfb), the probe that reads
# and presses the windows of the prefix (NM_PROBE, set by CTest), and runs
# of the setup in the background under a time limit, driven page by page.
# The protocol is the oracle of the flow: ShowPage writes "View Page #N"
# for every page it tries, and every button press "User button [id] label".
# A failed step leaves a screenshot (failure.png) beside the kept prefix.
[ -n "${NM_PROBE:-}" ] && [ -f "$NM_PROBE" ] || fail "NM_PROBE names no probe (${NM_PROBE:-unset})"
nm_display_dir=$NM_WORK
. "$NM_SOURCE/tests/gui/lib_display.sh"

# Every run and every wait has a limit; none may outlast the test.
NM_RUN_LIMIT=${NM_RUN_LIMIT:-180}
NM_PAGE_WAIT=${NM_PAGE_WAIT:-60}

setup_pid=
wizard_exit() {
    status=$?
    if [ -n "$setup_pid" ]; then
        kill "$setup_pid" 2>/dev/null || true
        wait "$setup_pid" 2>/dev/null || true
    fi
    [ $status = 0 ] || timeout 30 wineserver -k 2>/dev/null || true
    stop_display
    return $status
}
trap 'wizard_exit; nm_cleanup' EXIT

fail() {
    [ -z "${nm_display:-}" ] || on_display screenshot failure
    echo "FAIL: $*" >&2
    exit 1
}

# The display serves the runs that are to show windows, and only them: any
# other run keeps running without one, where a message box returns at once
# as if cancelled.
start_display 1024x768x24
nm_display=$DISPLAY
unset DISPLAY
on_display() { DISPLAY=$nm_display "$@"; }

# Wine's desktop belongs to a session of the prefix: a session that began
# without the display (a registry query of the test, a run without
# windows) cannot show a window. A run on the display waits for it to end.
new_display_session() {
    timeout 60 wineserver -w || fail "processes of the prefix did not end within a minute"
}

probe() { on_display timeout 30 wine "$NM_PROBE" "$@"; }

# The wizard's window: the topmost window of the toolkit's class. A test
# that knows the title sets $wizard to it.
wizard='class:quorinMainWindow'

# The protocol that the running setup writes: in the folder it started in
# (a run with a destination moves it below the user's application data at
# its end). A protocol is appended to by every run: the run's own lines
# begin with its last start line.
live=
run_lines() {
    [ -f "$live" ] || return 0
    tr -d '\r' < "$live" | awk '/Start installer 32bit \[/ { n = 0 } { lines[++n] = $0 } END { for (i = 1; i <= n; i++) print lines[i] }'
}

# The run's "View Page" lines so far; a wait for a page looks only at the
# lines written after the last action.
views_seen=0
view_lines() { run_lines | grep -a '^View Page #' || true; }
mark_views() { views_seen=$(view_lines | grep -c '^' || true); }

# start_setup DIR ARGUMENTS...: the setup from folder DIR (Unix form) in the
# background, with its own time limit; its protocol is $live. The program
# is $setup_program when set (a copy elsewhere), else the built one; its
# Unix locale is $setup_locale when set (the probe keeps the test's own,
# which passes its UTF-8 arguments intact). With $same_session set it joins
# the running session, which the caller began on the display.
start_setup() {
    setup_dir=$1
    shift
    live=$(protocol_in "$setup_dir")
    views_seen=0
    [ -n "${same_session:-}" ] || new_display_session
    (cd "$setup_dir" && DISPLAY=$nm_display exec ${setup_locale:+env LANG=$setup_locale LC_ALL=$setup_locale} \
        timeout "$NM_RUN_LIMIT" wine "${setup_program:-$NM_EXE}" "$@") >>"$NM_WORK/setup.log" 2>&1 &
    setup_pid=$!
}

# Waits for the setup to end and for every process of the prefix; the
# setup's exit code is then in $setup_status.
await_setup() {
    setup_status=0
    wait "$setup_pid" || setup_status=$?
    setup_pid=
    [ $setup_status != 124 ] || fail "the setup did not end within $NM_RUN_LIMIT s"
    timeout 60 wineserver -w || fail "processes of the prefix outlived the setup by a minute"
    [ -f "$live" ] || live=$(installed_protocol)
}

# end_setup [CODE]: await_setup; fails unless the exit code is CODE
# (default 0).
end_setup() {
    await_setup
    [ "$setup_status" = "${1:-0}" ] || fail "the setup ended with exit code $setup_status, expected ${1:-0}"
}

# wait_page PAGE: waits until the wizard shows page PAGE: the last "View
# Page" line written since the last action names it, and the window has
# handled it (the probe's listing goes through the window's message loop).
# The listing is then in $page_listing.
wait_page() {
    last=
    for _ in $(seq $((NM_PAGE_WAIT * 5))); do
        lines=$(view_lines)
        count=$(printf '%s' "$lines" | grep -c '^' || true)
        if [ "$count" -gt "$views_seen" ]; then
            last=$(printf '%s\n' "$lines" | tail -1)
            if [ "$last" = "View Page #$1" ] && page_listing=$(probe list "$wizard" 2>/dev/null); then
                views_seen=$count
                return 0
            fi
        fi
        [ -z "${answer_boxes:-}" ] || answer_box
        # A run that relaunches itself (the uninstall entry's command) ends
        # its first process early; the time limit stands for it.
        [ -n "${setup_relaunches:-}" ] || kill -0 "$setup_pid" 2>/dev/null \
            || fail "the setup ended before page $1 showed (last: ${last:-none})"
        sleep 0.2
    done
    fail "page $1 did not show within $NM_PAGE_WAIT s (last: ${last:-none})"
}

# With $answer_boxes set, a message box that shows while a page is awaited
# gets the answer a run without a display gets (No, else Cancel); its
# text and the answer go to $NM_WORK/answered.txt.
answer_box() {
    probe answer 'class:#32770' >>"$NM_WORK/answered.txt" 2>/dev/null || true
}

# Lines of the listing: handle, class, text, visible=, enabled=, rect=,
# default=, check=, focus=. shown TEXT: a visible control with that text.
# (Texts go to awk through the environment: -v would read "\" as an escape.)
shown() {
    printf '%s\n' "$page_listing" | text=$1 awk -F '\t' 'NR > 1 && $3 == ENVIRON["text"] && $4 == "visible=1" { found = 1 } END { exit !found }'
}
expect_shown() {
    for text in "$@"; do
        shown "$text" || { printf '%s\n' "$page_listing" >&2; fail "the page shows no \"$text\""; }
    done
}
expect_not_shown() {
    for text in "$@"; do
        ! shown "$text" || { printf '%s\n' "$page_listing" >&2; fail "the page shows \"$text\""; }
    done
}
# button_state LABEL: "visible=1 enabled=0" and the like, of the button.
button_state() {
    printf '%s\n' "$page_listing" | text=$1 awk -F '\t' '$2 == "Button" && $3 == ENVIRON["text"] { print $4, $5; exit }'
}
# The text of the control with the keyboard focus.
focused() { printf '%s\n' "$page_listing" | awk -F '\t' 'NR > 1 && $NF == "focus=1" { print $3 }'; }
window_title() { printf '%s\n' "$page_listing" | head -1 | cut -f3; }

# press LABEL: clicks the visible, enabled button LABEL of the wizard (as
# the mouse does).
press() {
    mark_views
    probe press "$wizard" "$1" || fail "cannot press \"$1\""
}

# key KEY...: keys as the keyboard sends them (xdotool names: Return,
# Escape, Tab, shift+Tab, space) to the wizard's window.
key() {
    mark_views
    xid=$(probe xid "$wizard") || fail "the wizard has no X window"
    on_display timeout 20 xdotool windowfocus --sync "$xid" key --delay 100 "$@" || fail "xdotool could not send $*"
}

# Shift+Tab from the focus (Next, on a new page) back to the page's edit
# field, as the keyboard goes.
focus_edit_field() {
    for _ in 1 2 3 4 5 6; do
        [ "$(probe focus "$wizard" | cut -f1)" = Edit ] && return 0
        key shift+Tab
    done
    [ "$(probe focus "$wizard" | cut -f1)" = Edit ] || fail "Shift+Tab never reached an edit field"
}

# type_text TEXT: types TEXT over the text of the focused edit field.
type_text() {
    probe type "$wizard" "$1" || fail "cannot type \"$1\""
}

# expect_run_line PATTERN: a line of the run's own part of the protocol
# matches PATTERN (grep).
expect_run_line() {
    run_lines | grep -a -q -- "$1" || fail "no line matching '$1' in the run's protocol ($live)"
}
expect_no_run_line() {
    ! run_lines | grep -a -q -- "$1" || fail "a line matching '$1' in the run's protocol ($live)"
}

# Fails unless the protocol's "View Page" lines of the run, in order, are
# the pages given.
expect_views() {
    got=$(view_lines | sed 's/^View Page #//' | tr '\n' ' ' | sed 's/ $//')
    [ "$got" = "$*" ] || fail "pages shown: $got; expected: $*"
}

# The Cancel button's label (text 111) in the language the run chose, by
# the name of its "choose ... now." line.
cancel_label() {
    language=$(run_lines | sed -n 's/^System language is .*, choose \(.*\) now\.$/\1/p' | tail -1)
    case $language in
        nederlands) echo 'Annuleren' ;;
        french) echo 'Annuler' ;;
        spain | portuguese) echo 'Cancelar' ;;
        italiano) echo 'Annulla' ;;
        polish) echo 'Anuluj' ;;
        german) echo 'Abbrechen' ;;
        japanese) echo 'キャンセル' ;;
        chinese) echo '取消' ;;
        *) echo 'Cancel' ;;
    esac
}

# For the runs that only reach the wizard: run_setup with $wizard_page set
# (lib_wine.sh) comes here. The setup runs from DIR with the arguments
# given; the wizard must show page $wizard_page, whose Cancel button ends
# the run. The requesters before it get the answers they got before the
# run had a display. Returns the run's exit code.
run_setup_to_wizard() {
    answer_boxes=1
    start_setup "$@"
    wait_page "$wizard_page"
    label=$(cancel_label)
    press "$label"
    answer_boxes=
    await_setup
    run_lines | grep -a -q -F "] \"$label\"" || fail "the protocol has no line of the Cancel press"
    return $setup_status
}
