#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on Wayland alone: weston's headless back end at an output scale of 1 or 2, with no X server
# and no DISPLAY. The headless compositor has no seat, so the button and the menus are worked through the
# accessibility bus; wayland-reader.py says what is checked.
#   wayland.sh SCALE TAVRINO FLESS_TXT
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scale=$1 tavrino=$2 fless=$3
case $scale in
1 | 2) ;;
*)
    echo "usage: wayland.sh 1|2 TAVRINO FLESS_TXT" >&2
    exit 2
    ;;
esac
. "$root/tests/support/lib-accessibility.sh"
test_name="wayland at scale $scale"
. "$root/tests/support/lib-display-test.sh"

unset DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=tavrino-test
# The log's protocol scope records every request of every client, which is how the window is read back.
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=800 --scale="$scale" \
    --idle-time=0 --log="$work/weston.log" --logger-scopes=log,proto >"$work/weston.out" 2>&1 &
pids+=($!)
await 5 "weston's socket" test -S "$XDG_RUNTIME_DIR/$socket"
start_accessibility_bus

cp "$fless" "$work/fless.txt"
# Without decorations of its own, so the window's geometry is the quiz's alone: Qt draws a frame around it on a
# compositor that draws none, as weston and GNOME are.
launch "$work" "${accessible[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$tavrino"
/usr/bin/python3 "$root/tests/e2e/wayland-reader.py" "$work/weston.log" "$scale" "$client_width" "$client_height" ||
    fail "the window on Wayland is not as it must be"
echo "wayland at scale $scale: passed"
