#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End-to-end cases of the real program on its own Xvfb server.
#   e2e.sh CASE TAVRINO XPROBE FLESS_TXT SCREENSHOT_DIR
# TAVRINO_RUNNER, if set, is the command that runs the program (Wine, for the Windows build's tavrino.exe).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

case_name=$1 tavrino=$2 xprobe=$3 fless=$4 shots=$5
test_name=$case_name
read -ra runner <<<"${TAVRINO_RUNNER:-}"
. "$root/tests/support/lib-display-test.sh"

# Starts the program in folder $1 (which may hold fless.txt) as executable $2.
start_quiz() {
    launch "$1" "${runner[@]}" "$2"
    program=$program_pid
}

# Prints the id of the first visible window whose name matches $1, or fails naming it as $2.
window_named() { wait_window "$1" || fail "no window named like '$1' ($2) within 10 s"; }

visible() { wait_window "$1" 0 >/dev/null; }

# Fails with message $2 unless the program ends with exit code $1 within 10 s. Runs in this shell, not in a
# subshell, since only the shell that started the program can wait for it.
expect_exit() {
    wait_for 10 ended || fail "the program is still running after 10 s"
    local code=0
    wait "$program" || code=$?
    [ "$code" -eq "$1" ] || fail "$2 (exit code $code)"
}

ended() { ! kill -0 "$program" 2>/dev/null; }
shown_or_ended() { visible "$main_title" || ended; }

# Clicks at (x, y) inside window $1.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Clicks the menu-bar entry at x = $2 in window $1 and waits for its menu to map.
open_menu() {
    click "$1" "$2" $((menubar / 2))
    await_popup "$1" "the menu at x = $2" >/dev/null
}

# Chooses "Zoumaachen", the second item of the first menu.
choose_exit() {
    open_menu "$1" 20
    xdotool key Down Down Return
}

pixels() { "$xprobe" count "$@"; }

some_pixels() { [ "$(pixels "$@")" -gt 0 ]; }

# Waits up to 5 s for pixels of colour $6 in the rectangle ($2, $3, $4, $5) of window $1; fails with $7 if none.
await_pixels() { await 5 "$7" some_pixels "${@:1:6}"; }

with_data() {
    cp "$fless" "$work/fless.txt"
    start_quiz "$work" "$tavrino"
    local win
    win=$(main_window)
    # The report would open, and block, before the main window shows.
    visible "$report_title" && fail "a dialog opened although fless.txt is there"
    window_geometry "$win"
    # Under Wine the X window is the client area alone, offset from the frame by Wine's own frame metrics; the
    # window tests check the frame's place there.
    if [ ${#runner[@]} -eq 0 ]; then
        [ "$X,$Y" = "$window_x,$window_y" ] || fail "window at $X,$Y, not $window_x,$window_y"
    fi
    [ "$WIDTH" = "$client_width" ] || fail "window width $WIDTH, not $client_width"
    [ "$menubar" -gt 10 ] ||
        fail "no room for the menu bar above a $client_height pixel client area: height $HEIGHT"
    "$xprobe" grab "$win" "$shots/ready.png"

    # edRiver is empty until "Start" asks the first question.
    [ "$(pixels "$win" 258 $((menubar + 82)) 140 21 000000)" -eq 0 ] || fail "edRiver shows text before Start"
    click "$win" 528 $((menubar + 247))
    await_pixels "$win" 258 $((menubar + 82)) 140 21 000000 "Start showed no river in edRiver"

    # An empty answer is wrong: the judgement and the rate turn red.
    [ "$(pixels "$win" 191 $((menubar + 178)) 207 21 ff0000)" -eq 0 ] || fail "edEval is red before judging"
    click "$win" 528 $((menubar + 247))
    await_pixels "$win" 191 $((menubar + 178)) 207 21 ff0000 "the wrong answer is not shown in red"
    await_pixels "$win" 506 $((menubar + 178)) 60 21 ff0000 "the rate 0 % is not red"
    "$xprobe" grab "$win" "$shots/judged.png"

    choose_exit "$win"
    expect_exit 0 "Zoumaachen did not end the program with exit code 0"
}

missing_data_ok() {
    start_quiz "$work" "$tavrino"
    local report
    report=$(window_named "$report_title" "the exception report")
    visible "$main_title" && fail "the main window is visible while the report is open"
    "$xprobe" grab "$report" "$shots/report.png"
    focus "$report"
    xdotool key Escape
    local win
    win=$(main_window)
    window_geometry "$win"
    choose_exit "$win"
    expect_exit 0 "closing after OK did not end with exit code 0"
}

# A FIFO that no one writes to reads as an empty fless.txt, which raises nothing: the window shows at once.
fifo_data() {
    mkfifo "$work/fless.txt"
    start_quiz "$work" "$tavrino"
    local win
    win=$(main_window)
    visible "$report_title" && fail "a dialog opened for an empty fless.txt"
    window_geometry "$win"
    choose_exit "$win"
    expect_exit 0 "Zoumaachen did not end the program with exit code 0"
}

missing_data_abort() {
    start_quiz "$work" "$tavrino"
    local report
    report=$(window_named "$report_title" "the exception report")
    # Tab moves from the default "OK" to "Abort"; Space presses it.
    focus "$report"
    xdotool key Tab space
    wait_for 10 shown_or_ended || true
    visible "$main_title" && fail "the main window opened after Abort"
    expect_exit 1 "Abort did not end the program with exit code 1"
}

renamed() {
    local renamed=$work/Flossquiz
    # A Windows program keeps its extension and loads its DLLs from its own folder: rename it in a copy of that.
    if [[ $tavrino == *.exe ]]; then
        cp -r "$(dirname "$tavrino")" "$work/program"
        renamed=$work/program/Flossquiz.exe
    fi
    cp "$tavrino" "$renamed"
    start_quiz "$work" "$renamed"
    local report
    report=$(window_named '^Flossquiz$' "the renamed program's exception report")
    focus "$report"
    xdotool key Tab space
    expect_exit 1 "Abort did not end the renamed program with exit code 1"
}

# Holding Enter on the focused button presses it once, and the next stroke presses it again. Holding a letter
# in the answer box first shows that the server repeats held keys.
held_enter() {
    cp "$fless" "$work/fless.txt"
    start_quiz "$work" "$tavrino"
    local win
    win=$(main_window)
    window_geometry "$win"
    focus "$win"
    # Repeats begin 100 ms into a stroke, 50 a second.
    xset r rate 100 50
    xdotool keydown x sleep 1 keyup x
    await 5 "a held x did not type a run of x into the answer box" answer_ink_wider_than "$win" 60
    xdotool key Tab keydown Return sleep 1 keyup Return
    # F10 comes after every repeat: once the bar shows it, the program has had them all. Had the repeats
    # pressed the button, the end-of-quiz box would be open, and F10 would go nowhere.
    xdotool key F10
    await 5 "F10 after the held Enter showed no selected menu-bar entry" bar_selected_or_box "$win"
    wait_popup "$win" 0 >/dev/null && fail "the held Enter pressed the button until the end-of-quiz box opened"
    xdotool key Escape
    some_pixels "$win" 258 $((menubar + 82)) 140 21 000000 || fail "the held Enter did not press Start"
    "$xprobe" grab "$win" "$shots/held.png"
    some_pixels "$win" 191 $((menubar + 178)) 207 21 ff0000 && fail "the held Enter pressed the button again"
    xdotool key Return
    await_pixels "$win" 191 $((menubar + 178)) 207 21 ff0000 "the next stroke of Enter did not judge the answer"
    choose_exit "$win"
    expect_exit 0 "Zoumaachen did not end the program with exit code 0"
}

bar_selected_or_box() { bar_selected "$1" || wait_popup "$1" 0 >/dev/null; }

# Whether the answer box's text is inked wider than $2 pixels in window $1.
answer_ink_wider_than() {
    local left right
    read -r left right <<<"$("$xprobe" ink "$1" 258 $((menubar + 130)) 120 24)"
    [ "$left" != none ] && [ $((right - left)) -gt "$2" ]
}

mkdir -p "$shots"
start_xvfb
"$case_name"
echo "e2e $case_name: passed"
