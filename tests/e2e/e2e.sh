#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End-to-end cases of the real program on its own Xvfb server.
#   e2e.sh CASE TAVRINO XPROBE FLESS_TXT SCREENSHOT_DIR
set -euo pipefail

case_name=$1 tavrino=$2 xprobe=$3 fless=$4 shots=$5
main_title="^D'Fl"
test_name=$case_name
. "$(dirname "${BASH_SOURCE[0]}")/../support/display_test.sh"

# Starts the program in folder $1 (which may hold fless.txt) as executable $2.
start_program() {
    (cd "$1" && exec "$2") >"$work/program.log" 2>&1 &
    program=$!
    pids+=("$program")
}

# Prints the id of the first visible window whose name matches $1, waiting up to $2 seconds.
wait_window() {
    local id
    id=$(timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] || fail "no window named like '$1' within $2 s"
    echo "$id"
}

visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Fails with message $2 unless the program ends with exit code $1 within 10 s. Runs in this shell, not in a
# subshell, since only the shell that started the program can wait for it.
expect_exit() {
    for _ in $(seq 200); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$program" 2>/dev/null && fail "the program is still running after 10 s"
    local code=0
    wait "$program" || code=$?
    [ "$code" -eq "$1" ] || fail "$2 (exit code $code)"
}

geometry() { xdotool getwindowgeometry --shell "$1"; }

# Clicks at (x, y) inside window $1.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Clicks the menu-bar entry at x = $2 in window $1 and waits up to 5 s for its menu to map: a popup is a window
# of the program's class other than the main window.
open_menu() {
    click "$1" "$2" $((menubar / 2))
    for _ in $(seq 100); do
        xdotool search --onlyvisible --class '^tavrino$' 2>/dev/null | grep -qvx "$1" && return
        sleep 0.05
    done
    fail "the menu at x = $2 did not open within 5 s"
}

# Chooses "Zoumaachen", the second item of the first menu.
choose_exit() {
    open_menu "$1" 20
    xdotool key Down Down Return
}

pixels() { "$xprobe" count "$@"; }

# Waits up to 5 s for pixels of colour $6 in the rectangle ($2, $3, $4, $5) of window $1; fails with $7 if none.
await_pixels() {
    for _ in $(seq 50); do
        [ "$(pixels "$1" "$2" "$3" "$4" "$5" "$6")" -gt 0 ] && return
        sleep 0.1
    done
    fail "$7"
}

with_data() {
    cp "$fless" "$work/fless.txt"
    start_program "$work" "$tavrino"
    local win
    win=$(wait_window "$main_title" 10)
    # The report would open, and block, before the main window shows.
    visible '^tavrino$' && fail "a dialog opened although fless.txt is there"
    eval "$(geometry "$win")"
    [ "$X,$Y" = "262,146" ] || fail "window at $X,$Y, not 262,146"
    [ "$WIDTH" = 582 ] || fail "window width $WIDTH, not 582"
    menubar=$((HEIGHT - 275))
    [ "$menubar" -gt 10 ] || fail "no room for the menu bar above a 275 pixel client area: height $HEIGHT"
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
    start_program "$work" "$tavrino"
    local report
    report=$(wait_window '^tavrino$' 10)
    visible "$main_title" && fail "the main window is visible while the report is open"
    "$xprobe" grab "$report" "$shots/report.png"
    xdotool windowfocus --sync "$report" key Escape
    local win
    win=$(wait_window "$main_title" 10)
    eval "$(geometry "$win")"
    menubar=$((HEIGHT - 275))
    choose_exit "$win"
    expect_exit 0 "closing after OK did not end with exit code 0"
}

missing_data_abort() {
    start_program "$work" "$tavrino"
    local report
    report=$(wait_window '^tavrino$' 10)
    # Tab moves from the default "OK" to "Abort"; Space presses it.
    xdotool windowfocus --sync "$report" key Tab space
    for _ in $(seq 40); do
        kill -0 "$program" 2>/dev/null || break
        visible "$main_title" && fail "the main window opened after Abort"
        sleep 0.05
    done
    expect_exit 1 "Abort did not end the program with exit code 1"
}

renamed() {
    cp "$tavrino" "$work/Flossquiz"
    start_program "$work" "$work/Flossquiz"
    local report
    report=$(wait_window '^Flossquiz$' 10)
    xdotool windowfocus --sync "$report" key Tab space
    expect_exit 1 "Abort did not end the renamed program with exit code 1"
}

mkdir -p "$shots"
start_xvfb
"$case_name"
echo "e2e $case_name: passed"
