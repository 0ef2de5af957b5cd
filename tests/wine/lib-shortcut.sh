# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the package tests after lib-display-test.sh, with `runner` the command that runs Windows programs.
#   start_from_shortcut SHORTCUT
#       starts the quiz from SHORTCUT as Explorer would, in the shortcut's working folder, on an Xvfb of the test's
#       own, and fails unless its window comes (not the exception report, as in a folder without fless.txt);
#       sets quiz_window and quiz_pid
#   close_quiz
#       closes that quiz with Alt+F4 and waits until it has ended
start_from_shortcut() {
    # One Xvfb of the test's own for every start.
    if [ -z "${_shortcut_display:-}" ]; then
        start_xvfb
        _shortcut_display=$DISPLAY
    fi
    "${runner[@]}" start /unix "$1" >>"$program_log" 2>&1 || fail "start did not open the shortcut"
    quiz_window=$(main_window)
    wait_window "$report_title" 0 >/dev/null && fail "the exception report opened: no fless.txt in the working folder"
    quiz_pid=$(xdotool getwindowpid "$quiz_window")
}

close_quiz() {
    xdotool windowfocus --sync "$quiz_window" key alt+F4
    ended() { ! kill -0 "$quiz_pid" 2>/dev/null; }
    await 10 "the quiz did not end after Alt+F4" ended
}
