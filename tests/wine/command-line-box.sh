#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program started as Explorer starts it, with no console: --help, --version, a wrong option and a
# file dropped on its icon each show their text in a message box named after the program, write nothing to the
# streams, and end with the status they have on Linux once Enter closes the box. The help's box is the tallest.
#   command-line-box.sh TAVRINO_EXE
# TAVRINO_RUNNER is the command that runs it (Wine).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tavrino=$1
test_name=command-line-box
read -ra runner <<<"${TAVRINO_RUNNER:?the Windows program needs its runner}"
. "$root/tests/support/lib-display-test.sh"

ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# answer CODE ARGUMENT...: runs the program, closes its box with Enter and checks the status; sets $height to
# the box's height.
answer() {
    local code=$1 status=0 box
    shift
    launch "$work" "${runner[@]}" "$tavrino" "$@"
    box=$(wait_window '^tavrino$' 20) || fail "no message box for '$*' within 20 s"
    window_geometry "$box" 0
    height=$HEIGHT
    focus "$box"
    xdotool key Return
    wait_for 10 ended || fail "'$*' still runs 10 s after Enter in its box"
    wait "$program_pid" || status=$?
    [ "$status" -eq "$code" ] || fail "'$*' ended with status $status, not $code"
    [ ! -s "$program_log" ] || fail "'$*' wrote to the streams as well as in its box"
}

start_xvfb
answer 0 --help
help=$height
answer 0 --version
[ "$help" -gt "$height" ] || fail "the help's box ($help pixels) is no taller than the version's ($height)"
answer 2 --bogus
answer 2 --display :1
answer 2 'C:\users\Public\fless.txt'
echo "command-line boxes ok"
