# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the package tests after display_test.sh, with `runner` the command that runs Windows programs.
#   start_from_shortcut SHORTCUT
#       starts the quiz from SHORTCUT as Explorer would, in the shortcut's working folder, on an Xvfb of the test's
#       own, and fails unless its window comes (not the exception report, as in a folder without fless.txt);
#       then closes it with Alt+F4.
start_from_shortcut() {
    local win pid
    start_xvfb
    "${runner[@]}" start /unix "$1" >>"$work/program.log" 2>&1 || fail "start did not open the shortcut"
    win=$(main_window)
    wait_window "$report_title" 0 >/dev/null && fail "the exception report opened: no fless.txt in the working folder"
    pid=$(xdotool getwindowpid "$win")
    xdotool windowfocus --sync "$win" key alt+F4
    ended() { ! kill -0 "$pid" 2>/dev/null; }
    await 10 "the quiz did not end after Alt+F4" ended
}
