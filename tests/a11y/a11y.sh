#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader gets from the real program, and what a player types on the keyboard of Luxembourg:
# Xvfb, a private D-Bus session with the AT-SPI registry, and a client of the accessibility bus.
#   a11y.sh TAVRINO FLESS_TXT
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tavrino=$1 fless=$2

# A session bus of our own, gone when the test ends; the desktop's screen reader never sees this program.
if [ -z "${TAVRINO_A11Y_SESSION:-}" ]; then
    exec env TAVRINO_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi

test_name="a11y"
source "$here/../support/display_test.sh"

start_xvfb
# The keyboard of Luxembourg; Qt reads the layout when it connects.
setxkbmap -layout ch -variant fr

# The launcher starts the accessibility bus, on which the registry is started when first asked for.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)

cp "$fless" "$work/fless.txt"
# Qt speaks to the accessibility bus only when a screen reader is on, or when told to.
launch "$work" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$tavrino"
main_window >/dev/null

/usr/bin/python3 "$here/screen_reader.py" || fail "the screen reader's view is not as it must be"
echo "a11y: passed"
