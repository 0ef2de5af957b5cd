#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at a desktop scale of 2, 1.5 and 1, each case on its own Xvfb server:
#   hidpi.sh CASE TAVRINO XPROBE FLESS_TXT SCREENSHOT_DIR
#   CASE: xft192 (Xft.dpi 192, scale 2), xft144 (Xft.dpi 144, scale 1.5, not rounded),
#         xft96 (no Xft.dpi: 96 dpi, scale 1), override (no Xft.dpi, QT_SCALE_FACTOR=2 for the program)
# Positions and sizes below are the window's own pixels; px turns them into device pixels.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

case_name=$1 tavrino=$2 xprobe=$3 fless=$4 shots=$5
case $case_name in
xft192) dpi=192 scale=2/1 program_env=() ;;
xft144) dpi=144 scale=3/2 program_env=() ;;
xft96) dpi='' scale=1/1 program_env=() ;;
override) dpi='' scale=2/1 program_env=(QT_SCALE_FACTOR=2) ;;
*)
    echo "usage: hidpi.sh xft192|xft144|xft96|override TAVRINO XPROBE FLESS_TXT SCREENSHOT_DIR" >&2
    exit 2
    ;;
esac
test_name="hidpi $case_name"
. "$root/tests/support/lib-display-test.sh"

# The scale factor as a fraction: its numerator and denominator.
numerator=${scale%/*} denominator=${scale#*/}
px() { echo $((($1 * numerator + denominator / 2) / denominator)); }

# Rectangle X Y W H of the client area in device pixels of the window, as xprobe takes it.
client_rect() { echo "$(px "$1") $((menubar + $(px "$2"))) $(px "$3") $(px "$4")"; }

# The screen has room for the window at twice its size and place.
start_xvfb -screen 0 2560x1600x24
# Qt reads Xft.dpi once, when it connects, so it is set before the program starts; there may be no C
# preprocessor for xrdb, and the line needs none.
if [ -n "$dpi" ]; then
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge || fail "xrdb could not set Xft.dpi"
fi

cp "$fless" "$work/fless.txt"
launch "$work" env "${program_env[@]}" "$tavrino"
win=$(main_window)
window_geometry "$win" "$(px "$client_height")"
[ "$X,$Y" = "$(px "$window_x"),$(px "$window_y")" ] || fail "window at $X,$Y, not $(px "$window_x"),$(px "$window_y")"
[ "$WIDTH" = "$(px "$client_width")" ] || fail "window width $WIDTH, not $(px "$client_width")"
[ "$menubar" -gt "$(px 10)" ] || fail "no room for a menu bar above the client area: height $HEIGHT"

# The title's ink, all that is black above the first row of controls, lies inside Title's field and has
# grown with it. The window may be mapped before it is painted.
title_drawn() {
    read -r left top right bottom <<<"$("$xprobe" bounds "$win" 0 "$menubar" "$WIDTH" "$(px 80)" 000000)"
    [ "$left" != none ]
}
await 5 "the title shows no text" title_drawn
mkdir -p "$shots"
"$xprobe" grab "$win" "$shots/ready.png"
ink="$left,$top to $right,$bottom"
[ "$left" -ge "$(px 15)" ] && [ "$right" -lt "$(px 583)" ] && [ "$top" -ge $((menubar + $(px 10))) ] &&
    [ "$bottom" -lt $((menubar + $(px 51))) ] || fail "the title's ink ($ink) leaves its field"
[ $((right - left)) -gt "$(px 400)" ] && [ $((bottom - top)) -gt "$(px 15)" ] ||
    fail "the title's ink ($ink) is smaller than its 23 pixel font"

# Text drawn at the device's resolution has edges inside the blocks of 2 x 2 device pixels that one
# pixel of the window covers; a picture of the window enlarged afterwards has none.
if [ "$scale" = 2/1 ]; then
    mixed=$("$xprobe" blocks "$win" $(client_rect 15 10 568 41) 2)
    [ "$mixed" -gt 100 ] || fail "the title is an enlarged picture: $mixed blocks of 2 x 2 pixels show an edge"
fi

# cbAnswer's white inside fills its place but for the drop-down arrow; the flag's white band is left out.
read -r left top right bottom <<<"$("$xprobe" bounds "$win" $(client_rect 150 60 432 150) ffffff)"
[ "$left" != none ] || fail "no white inside of cbAnswer"
box="$left,$top to $right,$bottom"
[ "$left" -ge "$(px 256)" ] && [ "$left" -le "$(px 259)" ] && [ "$top" -ge $((menubar + $(px 128))) ] &&
    [ "$top" -le $((menubar + $(px 131))) ] && [ "$right" -lt "$(px 400)" ] && [ "$right" -ge "$(px 370)" ] &&
    [ "$bottom" -lt $((menubar + $(px 156))) ] && [ "$bottom" -ge $((menubar + $(px 152))) ] ||
    fail "cbAnswer's inside is at $box, not inside $(client_rect 256 128 144 28)"

# A click on bButton's middle presses it: "Start" shows the first river in edRiver.
river_ink() { "$xprobe" count "$win" $(client_rect 258 82 140 21) 000000; }
river_shown() { [ "$(river_ink)" -gt 0 ]; }
[ "$(river_ink)" -eq 0 ] || fail "edRiver shows text before Start"
xdotool mousemove --window "$win" "$(px 528)" $((menubar + $(px 247))) click 1
await 5 "a click at bButton's place did not press it: no river in edRiver" river_shown
"$xprobe" grab "$win" "$shots/started.png"
echo "hidpi $case_name: passed"
