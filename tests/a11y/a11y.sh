#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader gets from the real program, and what a player types on the keyboard of Luxembourg:
# Xvfb, a private D-Bus session with the AT-SPI registry, and a client of the accessibility bus.
#   a11y.sh TAVRINO FLESS_TXT
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tavrino=$1 fless=$2

. "$root/tests/support/lib-accessibility.sh"
test_name="a11y"
. "$root/tests/support/lib-display-test.sh"

start_xvfb
luxembourg_keyboard

start_accessibility_bus

cp "$fless" "$work/fless.txt"
launch "$work" "${accessible[@]}" "$tavrino"
main_window >/dev/null

/usr/bin/python3 "$root/tests/a11y/screen-reader.py" || fail "the screen reader's view is not as it must be"
echo "a11y: passed"
