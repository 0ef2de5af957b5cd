#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The title of every question kind, as a real X server draws it, lies whole inside its 568 pixel field with 4
# pixels to spare on either side. The kinds are chosen from the keyboard: F10 or a tap of Alt, which show the
# selected menu-bar entry, arrows, Enter.
#   title-ink.sh TAVRINO XPROBE FLESS_TXT SCREENSHOT_DIR
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tavrino=$1 xprobe=$2 fless=$3 shots=$4
test_name="title ink"
. "$root/tests/support/lib-display-test.sh"

# The field Title in the client area, and what its ink may span.
title_left=15 title_top=10 title_width=568 title_height=41 spare=4
first_allowed=$((title_left + spare))
last_allowed=$((title_left + title_width - 1 - spare))

mkdir -p "$shots"
start_xvfb
cp "$fless" "$work/fless.txt"
launch "$work" "$tavrino"
win=$(main_window)
window_geometry "$win"
focus "$win"

ink() { "$xprobe" ink "$win" 0 $((menubar + title_top)) "$WIDTH" "$title_height"; }

title_changed() {
    shown=$(ink)
    [ "$shown" != "$1" ]
}

# Waits up to 5 s for the title's ink to differ from $1 (what it was, or "none" before any), then checks that
# it lies in its field and prints its first and last columns.
measure() {
    local shown
    await 5 "kind $kind: no new title is drawn" title_changed "$1"
    [ "$shown" != none ] || fail "kind $kind: no title is drawn"
    local left right
    read -r left right <<<"$shown"
    [ "$left" -ge "$first_allowed" ] && [ "$right" -le "$last_allowed" ] ||
        fail "kind $kind: the title's ink spans x = $left..$right, not within $first_allowed..$last_allowed"
    echo "$shown"
}

kind=5
widths=()
shown=$(measure none)
"$xprobe" grab "$win" "$shots/title-5.png"
read -r left right <<<"$shown"
widths+=($((right - left + 1)))
echo "kind 5: title ink x = $left..$right"

# Kinds 1 to 4: the menu bar by F10 for odd kinds and by Alt for even ones, then "Froën", down to the item.
for kind in 1 2 3 4; do
    if ((kind % 2)); then select_bar=F10; else select_bar=alt; fi
    bar_selected "$win" && fail "kind $kind: the menu bar shows a selected entry before $select_bar"
    xdotool key "$select_bar"
    await 5 "kind $kind: $select_bar showed no selected menu-bar entry" bar_selected "$win"
    xdotool key Right Down
    await_popup "$win" "kind $kind: the menu Froën, by $select_bar, Right and Down," >/dev/null
    for _ in $(seq $((kind - 1))); do xdotool key Down; done
    xdotool key Return
    shown=$(measure "$shown")
    "$xprobe" grab "$win" "$shots/title-$kind.png"
    read -r left right <<<"$shown"
    widths+=($((right - left + 1)))
    echo "kind $kind: title ink x = $left..$right"
done

# Five titles of five different widths: every kind was installed, not the same one again.
[ "$(printf '%s\n' "${widths[@]}" | sort -u | wc -l)" -eq 5 ] || fail "the five titles are not all different: ${widths[*]}"
echo "title ink: passed"
