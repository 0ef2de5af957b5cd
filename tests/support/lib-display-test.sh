# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the bash tests that run the program on an X server of their own, after they set `root` and
# `test_name`. Brings in lib-display.sh and lib-fail.sh and gives them, on top of those:
#   work                   a temporary folder, removed at the end
#   pids                   processes ended at the end (the server and the program are added by the functions)
#                          Any other process the test started that is still there 2 s after they ended (a
#                          daemon, which leaves the test's process tree) is ended too; one that is still there
#                          5 s later fails the test, naming it.
#   program_log            $work/program.log, where launch puts what the program prints; fail shows it
#   on_exit COMMAND        runs COMMAND when the test ends, before the cleanup, keeping the test's exit status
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
#   focus WINDOW           focus_window, or fail
#   bar_selected WINDOW    succeeds when WINDOW's menu bar shows a selected entry; needs window_geometry's
#                          WIDTH and menubar, and $xprobe, the path of the probe the scripts are given
. "$root/scripts/lib-display.sh"
. "$root/scripts/lib-fail.sh"

work=$(mktemp -d)
program_log=$work/program.log
pids=()
# Every process that the test starts, and every one that those start, carries this in its environment, so the
# cleanup finds them wherever they went.
export TAVRINO_TEST_WORK=$work

# The pids of the processes other than this shell that carry the mark. grep runs without it, and the list is
# filtered here, not in a pipe, whose other commands would carry it.
_marked_processes() {
    local found file
    found=$(env -u TAVRINO_TEST_WORK grep -lzxF "TAVRINO_TEST_WORK=$work" /proc/[0-9]*/environ 2>/dev/null) || true
    for file in $found; do
        file=${file#/proc/}
        [ "${file%/environ}" = $$ ] || echo "${file%/environ}"
    done
}
_none_marked() { [ -z "$(_marked_processes)" ]; }

cleanup() {
    local status=$? left index
    # The last started first, so that each goes while the servers it talks to are still there.
    for ((index = ${#pids[@]} - 1; index >= 0; index--)); do kill "${pids[index]}" 2>/dev/null || true; done
    # Then what those started and did not end: the accessibility registry, which the bus starts on demand, and
    # speech-dispatcher with its speech modules, which Orca starts and which make themselves daemons.
    # Under Wine the stage's Wine server keeps Wine's own services, which a test's first program may start,
    # until the stage ends.
    if [ -z "${TAVRINO_RUNNER:-}" ] && ! wait_for 2 _none_marked; then
        # shellcheck disable=SC2046
        kill $(_marked_processes) 2>/dev/null || true
    fi
    if [ -z "${TAVRINO_RUNNER:-}" ] && ! wait_for 5 _none_marked; then
        left=$(_marked_processes)
        if [ -n "$left" ]; then
            # shellcheck disable=SC2086
            fail_later "processes the test started are left after its end:
$(ps -o pid=,args= -p "$(echo $left | tr ' ' ,)" || true)"
            # shellcheck disable=SC2086
            kill -KILL $left 2>/dev/null || true
            status=1
        fi
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# cleanup takes the test's status from $?, which a command run before it would replace.
on_exit() {
    # shellcheck disable=SC2064
    trap "_status=\$?; $1; (exit \$_status); cleanup" EXIT
}

# -noreset keeps what was set before the program connects (a keyboard layout, Xft.dpi), which the server would
# otherwise drop when its last client leaves.
start_xvfb() {
    start_display "$work" -noreset "$@" || fail "Xvfb did not start within 5 s: $(cat "$work/xvfb.log")"
    pids+=("$xvfb_pid")
}

launch() {
    start_program "$1" "$program_log" "${@:2}"
    pids+=("$program_pid")
}

main_window() { wait_main_window "${1:-10}" || fail "$(no_main_window "${1:-10}")"; }

await() {
    local seconds=$1 what=$2
    shift 2
    wait_for "$seconds" "$@" || fail "$what within $seconds s"
}

await_popup() { wait_popup "$1" || fail "$2 did not open within 5 s"; }

focus() { focus_window "$1" || fail "window $1 did not get the keyboard focus within 5 s"; }

bar_selected() { [ "$("$xprobe" count "$1" 0 0 "$WIDTH" "$menubar" "$selection_colour")" -gt 0 ]; }
