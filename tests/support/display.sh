# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the test scripts that need a real X server.
# start_display DIR [XVFB_ARGUMENT...]: starts a private Xvfb on a free display number, exports DISPLAY for it
# and sets xvfb_pid; its log goes to DIR/xvfb.log. Returns 1 if it has not started within 5 s.
start_display() {
    local dir=$1
    shift
    exec 3>"$dir/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp "$@" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    [ -s "$dir/display" ] || return 1
    export DISPLAY=:$(head -n 1 "$dir/display")
}
