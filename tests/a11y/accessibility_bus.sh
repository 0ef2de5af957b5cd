# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests that read the real program through the AT-SPI accessibility bus.
#   in_private_session SCRIPT [ARGUMENT...]
#       runs SCRIPT again inside a D-Bus session bus of its own, gone when the test ends, unless it already
#       runs in one: the desktop's screen reader never sees this program, nor the test the desktop's programs.
#   start_accessibility_bus
#       after display_test.sh: starts the accessibility bus, on which the registry is started when first
#       asked for; its log goes to $work/bus.log.

in_private_session() {
    [ -n "${TAVRINO_A11Y_SESSION:-}" ] && return
    exec env TAVRINO_A11Y_SESSION=1 dbus-run-session -- "$@"
}

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    pids+=($!)
}
