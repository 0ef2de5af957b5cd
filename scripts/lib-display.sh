# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=sh
# Sourced by every script that runs the program on a real X server; plain POSIX sh, so /bin/sh scripts can
# source it as well as bash ones. The one home of what such a script knows of the window and of how it starts
# the server and the program and waits for them. Nothing here waits for a fixed time: each wait polls for what
# it needs and gives up after a few seconds, returning 1, so the caller can say what did not show.
#
# What the window is:
#   client_width client_height  the main window's client area, below its menu bar, in the window's own pixels
#   window_x window_y           where the main window is placed on the screen
#   main_title                  an xdotool --name pattern the main window's name matches
#   report_title                the same for the exception report, whose caption is the program's file name
#                               (the default one; a renamed program's report carries its new name)
#   selection_colour            RRGGBB of the ground of a selected menu-bar entry or menu item (Fusion's
#                               highlight, on a server without a desktop theme)
#
# Doing:
#   start_display DIR [XVFB_ARGUMENT...]
#       starts a private Xvfb (1280x800x24 unless an argument says otherwise) on a free display number, logs it
#       to DIR/xvfb.log, exports DISPLAY and QT_QPA_PLATFORM=xcb, sets xvfb_pid. Returns 1 if the server has
#       not started within 5 s.
#   start_program DIR LOG PROGRAM [ARGUMENT...]
#       runs PROGRAM in the background with folder DIR as its current directory (where it reads fless.txt),
#       its output into LOG; sets program_pid. Prefix PROGRAM with `env NAME=VALUE` to give it variables.
#   wait_for SECONDS COMMAND [ARGUMENT...]
#       runs COMMAND (a program or a shell function) every 50 ms until it succeeds; returns 1 if it has not
#       within SECONDS (a whole number).
#   wait_window PATTERN [SECONDS]
#       prints the id of the first visible window whose name matches PATTERN, waiting up to SECONDS (default
#       10); returns 1 if none shows.
#   wait_main_window [SECONDS]
#       wait_window for the main window, by default for 10 s.
#   no_main_window SECONDS
#       after a wait_main_window that failed, prints what to say: that the main window did not show within
#       SECONDS s, and whether the exception report is open instead.
#   wait_popup WINDOW [SECONDS]
#       prints the id of a visible window of WINDOW's process other than WINDOW itself (an open menu, the
#       answer list, a dialog), waiting up to SECONDS (default 5); returns 1 if none shows.
#   focus_window WINDOW
#       gives WINDOW the keyboard focus and waits for it to have it; returns 1 if it has not within 5 s.
#   window_geometry WINDOW [CLIENT_HEIGHT]
#       sets X, Y, WIDTH and HEIGHT of WINDOW (xdotool's figures: its client area with the menu bar) and
#       menubar, the menu bar's height: HEIGHT less CLIENT_HEIGHT (default client_height; pass it in device
#       pixels when the desktop is scaled).

client_width=582
client_height=275
window_x=262
window_y=146
main_title="^D'Fl"
report_title='^tavrino$'
selection_colour=308cc6

start_display() {
    local dir=$1
    shift
    exec 3>"$dir/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp "$@" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    wait_for 5 test -s "$dir/display" || return 1
    DISPLAY=:$(head -n 1 "$dir/display")
    QT_QPA_PLATFORM=xcb
    export DISPLAY QT_QPA_PLATFORM
}

start_program() {
    local dir=$1 log=$2
    shift 2
    (cd "$dir" && exec "$@") >"$log" 2>&1 &
    program_pid=$!
}

# Milliseconds since the epoch: the waits keep to wall-clock time, however long each try takes.
_display_now() { echo $(($(date +%s%N) / 1000000)); }

# Its deadline is local (which dash and bash both have), so that a wait may call another.
wait_for() {
    local deadline
    deadline=$(($(_display_now) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(_display_now)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

_first_window() { _found_window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$_found_window" ]; }

wait_window() {
    wait_for "${2:-10}" _first_window "$1" || return 1
    echo "$_found_window"
}

wait_main_window() { wait_window "$main_title" "${1:-10}"; }

no_main_window() {
    printf 'the main window did not show within %s s' "$1"
    if wait_window "$report_title" 0 >/dev/null; then printf '; the exception report is open instead'; fi
}

_other_window() {
    _found_window=$(xdotool search --onlyvisible --pid "$2" 2>/dev/null | grep -vx "$1" | head -n 1) &&
        [ -n "$_found_window" ]
}

wait_popup() {
    local pid
    pid=$(xdotool getwindowpid "$1" 2>/dev/null) || return 1
    wait_for "${2:-5}" _other_window "$1" "$pid" || return 1
    echo "$_found_window"
}

focus_window() { timeout 5 xdotool windowfocus --sync "$1"; }

window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    menubar=$((HEIGHT - ${2:-$client_height}))
}
