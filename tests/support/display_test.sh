# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that run the program on an X server of their own, after they set `test_name`. Gives
# them `work`, a temporary folder removed at the end; `pids`, processes ended at the end; `fail MESSAGE`,
# which reports what the program printed into $work/program.log; and `start_xvfb`.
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

# Starts Xvfb on a free display, with any further Xvfb arguments, and exports DISPLAY. -noreset keeps what was
# set before the program connects (a keyboard layout, Xft.dpi), which the server would otherwise drop when its
# last client leaves.
start_xvfb() {
    start_display "$work" -noreset "$@" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    pids+=("$xvfb_pid")
}
