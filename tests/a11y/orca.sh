#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the screen reader Orca says to a player of the real program who plays from the keyboard: Xvfb with
# openbox, a private D-Bus session with the AT-SPI registry, and speech-dispatcher speaking into ALSA's null
# device. What Orca said in the whole quiz goes to TRANSCRIPT.
#   orca.sh TAVRINO FLESS_TXT TRANSCRIPT
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tavrino=$1 fless=$2 transcript=$3

. "$root/tests/support/lib-accessibility.sh"

test_name="orca"
. "$root/tests/support/lib-display-test.sh"

# A home of our own: Orca's settings, speech-dispatcher's configuration and its socket stay in it, so a screen
# reader or speech server of the user is neither used nor disturbed.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$work/orca-settings"
chmod 700 "$XDG_RUNTIME_DIR"
# speech-dispatcher plays through PulseAudio by default, which a test machine lacks; Orca then hangs.
{
    cat /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"

start_xvfb
luxembourg_keyboard
# Orca follows the active window, which only a window manager sets.
openbox --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
pids+=($!)
await 10 "openbox did not start" test -e "$work/openbox-ready"

start_accessibility_bus

cp "$fless" "$work/fless.txt"
launch "$work" "${accessible[@]}" "$tavrino"
main_window >/dev/null

/usr/bin/python3 "$root/tests/a11y/run-orca.py" "$work/orca.log" "$work/orca-settings" >"$work/orca.out" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
orca_started() {
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended before it started; it printed: $(cat "$work/orca.out")"
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null
}
await 15 "Orca did not say that it started" orca_started

/usr/bin/python3 "$root/tests/a11y/spoken.py" "$work/orca.log" "$work/fless.txt" "$transcript" || {
    echo "--- what Orca printed:" >&2
    cat "$work/orca.out" >&2
    fail "Orca did not say what the player must hear"
}

# openbox offers to maximise the window whatever its hints say: a double click on its title bar does. The
# window manager's record of the window shows that it did; the window returns to its size.
window=$(main_window)
window_geometry "$window"
size="$WIDTH $HEIGHT"
xprop -spy -id "$window" _NET_WM_STATE >"$work/wm-state.log" 2>&1 &
pids+=($!)
# It prints the state as it is first, and only then follows it: a click before that could maximise and restore
# the window unseen.
await 10 "xprop did not report the window's state" test -s "$work/wm-state.log"
# Above the client area, where xwininfo places it (xdotool counts the frame's offset twice under openbox).
top=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
xdotool mousemove $((X + WIDTH / 2)) $((top - 8)) click --repeat 2 --delay 100 1
maximised_once() { grep -q MAXIMIZED "$work/wm-state.log"; }
await 20 "a double click on the title bar did not maximise the window" maximised_once
back() {
    window_geometry "$window"
    [ "$WIDTH $HEIGHT" = "$size" ] && ! xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED
}
wait_for 20 back || fail "the maximised window stays ${WIDTH}x$HEIGHT, not $size: $(xprop -id "$window" _NET_WM_STATE)"
echo "orca: passed"
