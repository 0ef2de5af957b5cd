# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced first by the bash tests that read or drive the program through the AT-SPI accessibility bus. The
# script runs again inside a D-Bus session of its own, gone when it ends, so the desktop's screen reader never
# sees the program. Gives, for use after lib-display-test.sh:
#   start_accessibility_bus   starts the accessibility bus (its registry starts when first asked for)
#   accessible ENV...         the `env` prefix for launch that makes Qt speak to the bus, which it does only
#                             when a screen reader is on, or when told to
#   luxembourg_keyboard       sets the X server's keyboard layout to Luxembourg's
if [ -z "${TAVRINO_A11Y_SESSION:-}" ]; then
    exec env TAVRINO_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    pids+=($!)
}

accessible=(env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)

# The keyboard of Luxembourg, on which every letter of the quiz's names has a key. Set before the program
# connects, since Qt reads the layout then. Without it xdotool binds a spare key to a missing letter (the ä of
# Rhäin) for one stroke, and Qt, reading the new keymap only when it gets to the notice, may find the binding
# gone already and lose the letter.
luxembourg_keyboard() { setxkbmap -layout ch -variant fr; }
