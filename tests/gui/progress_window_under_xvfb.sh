#!/bin/bash
# The progress window under Xvfb, read and driven through the probe: slow
# jobs raise the bar's percentage and after 15 s the remaining time shows;
# the cancel control asks the abort question, No resumes the run and so do
# close messages to the window and to its owner, while the owner's button
# starts no second run; Yes ends a run with "User abort - jobs"; during the
# copy of one 500 MiB file the bar moves and the window always answers.
#   progress_window_under_xvfb.sh PROGRESS_RUN_EXE PROBE_EXE WORK_DIR SOURCE_DIR
run_exe=$1
probe=$2
nm_work=$3/progress_window_under_xvfb
nm_source=$4
. "$(dirname "$0")/lib_xvfb.sh"

title="Nivelmark - Installation ..."
probe() { timeout 60 wine "$probe" "$@"; }
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

# Starts the test program in the folder $nm_work/$1 with the scenario that
# follows; sets run_pid.
start_run() {
    folder=$nm_work/$1
    shift
    mkdir -p "$folder"
    timeout 120 wine "$run_exe" "$(windows_path "$folder")" "$@" &
    run_pid=$!
}

# Waits for the test program; fails unless it ended with code $1.
finish_run() {
    status=0
    wait "$run_pid" || status=$?
    [ "$status" = "$1" ] || fail "the run ended with code $status, not $1"
}

# The message box shows the abort question; the progress window's cancel
# control is disabled while it is open. Then answers it with button $1.
answer_abort_question() {
    probe wait "" 20 || fail "no question after a cancel request"
    probe list "" | grep -q "Abort installation?" || fail "the box does not ask \"Abort installation?\""
    probe list "$title" | awk -F '\t' '$3 == "Cancel" && $5 != "enabled=0" { bad = 1 } END { exit bad }' ||
        fail "the cancel control stays usable while the question is open"
    probe press "" "$1" || fail "could not press $1"
}

# The percentages of the bar in a watch listing, one a line.
percentages() { grep -o '[0-9]* %' "$1" | awk '{ print $1 }'; }

protocol_count() { tr -d '\r' <"$nm_work/$1/protocol.txt" | grep -c -- "$2" || true; }

start_display 1024x768x24

echo "--- slow jobs: the percentage, the estimate, No to the question, close messages"
start_run slow slow 40
probe follow "$title" 19 >"$nm_work/watch_slow.txt" || fail "no progress window"
cat "$nm_work/watch_slow.txt"
percentages "$nm_work/watch_slow.txt" >"$nm_work/percent_slow.txt"
sort -n -c "$nm_work/percent_slow.txt" || fail "the percentage went back"
[ "$(sort -u "$nm_work/percent_slow.txt" | wc -l)" -ge 10 ] || fail "the percentage did not rise"
grep -q "seconds remaining" "$nm_work/watch_slow.txt" || fail "no remaining time after 15 s"
grep -q "follow: .*, 0 pings without answer" "$nm_work/watch_slow.txt" || fail "the window did not answer"
probe check "$title" || fail "the progress window's gadgets overlap or stick out"
screenshot progress

probe press "$title" Cancel || fail "no cancel control"
answer_abort_question "&No"
probe close "$title"
answer_abort_question "&No"
probe close "Progress test frame"
answer_abort_question "&No"
probe press "Progress test frame" Run || fail "no Run button in the frame"
probe ping "$title" || fail "the window did not answer after the questions"
finish_run 0
cat "$nm_work/slow/run.log"
[ "$(grep -c "^run started" "$nm_work/slow/run.log")" = 1 ] || fail "a second run started"
grep -qx "run ended: true" "$nm_work/slow/run.log" || fail "the run did not finish after No"
[ "$(protocol_count slow "Begin processing #40 jobs")" = 1 ] || fail "the jobs ran more than once"
[ "$(protocol_count slow "^End processing jobs")" = 1 ] || fail "the run did not end"
[ "$(protocol_count slow "^Abort installation?$")" = 3 ] || fail "not three abort questions in the protocol"
[ "$(protocol_count slow "^------>> NO <<------")" = 3 ] || fail "not three answers No in the protocol"

echo "--- slow jobs: Yes ends the run"
start_run yes slow 20
probe wait "$title" 30 || fail "no progress window"
sleep 2
probe press "$title" Cancel || fail "no cancel control"
answer_abort_question "&Yes"
finish_run 3
grep -qx "run ended: false" "$nm_work/yes/run.log" || fail "the run did not end with false"
[ "$(protocol_count yes "User abort - jobs")" = 1 ] || fail "no \"User abort - jobs\""
tr -d '\r' <"$nm_work/yes/protocol.txt" |
    grep -Pzq '[0-9]{4} [0-9]{2}:[0-9]{2}\n------ YNC-Req: "" ------\nAbort installation\?\n------>> Ok <<------\n\n' ||
    fail "no YNC block after a date line"
[ "$(protocol_count yes "^End processing jobs")" = 0 ] || fail "the run went on after Yes"

echo "--- one 500 MiB file"
truncate -s 500M "$nm_work/large.bin"
probe follow "$title" 90 >"$nm_work/watch_copy.txt" &
watch_pid=$!
start_run copy copy "$(windows_path "$nm_work/large.bin")" "$(windows_path "$nm_work/copy/large.bin")"
finish_run 0
wait "$watch_pid" || fail "the probe did not watch the copy"
cat "$nm_work/watch_copy.txt"
[ "$(stat -c %s "$nm_work/copy/large.bin")" = 524288000 ] || fail "the copy is not whole"
rm -f "$nm_work/copy/large.bin" "$nm_work/large.bin"
moved=$(percentages "$nm_work/watch_copy.txt" | grep -v -x -e 0 -e 100 | sort -u | wc -l)
[ "$moved" -ge 3 ] || fail "the bar showed only $moved values between 0 and 100 % during the copy"
grep -q "follow: .*, 0 pings without answer" "$nm_work/watch_copy.txt" || fail "the window did not answer during the copy"
echo "PASS"
