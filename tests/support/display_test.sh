# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the bash tests that run the program on an X server of their own, after they set `test_name`.
# Brings in display.sh and gives them, on top of it:
#   work                   a temporary folder, removed at the end
#   pids                   processes ended at the end (the server and the program are added by the functions)
#   fail MESSAGE           reports the failure with what the program printed into $work/program.log, exits 1
#   start_xvfb [XVFB_ARGUMENT...]
#                          start_display into $work with -noreset, or fail
#   launch DIR PROGRAM [ARGUMENT...]
#                          start_program with its output in $work/program.log; sets program_pid
#   main_window [SECONDS]  prints the main window's id once it shows (within 10 s), or fails saying so, and
#                          whether the exception report opened instead
#   await SECONDS WHAT COMMAND [ARGUMENT...]
#                          wait_for COMMAND, or fail with "WHAT within SECONDS s"
#   await_popup WINDOW WHAT
#                          prints the id of WINDOW's popup once it shows (within 5 s), or fails saying WHAT did
#                          not open
. "$(dirname "${BASH_SOURCE[0]}")/display.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($test_name): $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "--- what the program printed:" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}

# -noreset keeps what was set before the program connects (a keyboard layout, Xft.dpi), which the server would
# otherwise drop when its last client leaves.
start_xvfb() {
    start_display "$work" -noreset "$@" || fail "Xvfb did not start within 5 s: $(cat "$work/xvfb.log")"
    pids+=("$xvfb_pid")
}

launch() {
    start_program "$1" "$work/program.log" "${@:2}"
    pids+=("$program_pid")
}

main_window() { wait_main_window "${1:-10}" || fail "$(no_main_window "${1:-10}")"; }

await() {
    local seconds=$1 what=$2
    shift 2
    wait_for "$seconds" "$@" || fail "$what within $seconds s"
}

await_popup() { wait_popup "$1" || fail "$2 did not open within 5 s"; }
