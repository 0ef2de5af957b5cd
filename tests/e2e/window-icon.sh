#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window's icon on X11 (_NET_WM_ICON), pixel for pixel the quiz's pictures:
#   window-icon.sh CASE TAVRINO ICONPROBE FLESS_TXT ICONS_DIR
#   CASE: builtin (no icon theme holds the quiz's icon: the one built in, in the four sizes a window manager
#         draws) or theme (the hicolor theme holds it in two of them, as the installed package does in all: the
#         window takes the theme's) or option (-qwindowicon names a picture: the window takes it, in its one
#         size, over the one built in)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

case_name=$1 tavrino=$2 iconprobe=$3 fless=$4 icons=$5
test_name="window icon $case_name"
. "$root/tests/support/lib-display-test.sh"

# Qt looks for icon themes below $XDG_DATA_DIRS and the home folder, here both the test's own.
share=$work/share
options=()
mkdir -p "$share" "$work/home"
case $case_name in
builtin) sizes="16x16 32x32 48x48 64x64" ;;
option)
    sizes=128x128
    options=(-qwindowicon "$icons/tavrino-128.png")
    ;;
theme)
    sizes="32x32 64x64"
    theme=$share/icons/hicolor
    mkdir -p "$theme"
    printf '[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps,64x64/apps\n' >"$theme/index.theme.in"
    for size in 32 64; do
        mkdir -p "$theme/${size}x$size/apps"
        cp "$icons/tavrino-$size.png" "$theme/${size}x$size/apps/lu.tavrino.Tavrino.png"
        printf '\n[%sx%s/apps]\nSize=%s\nContext=Applications\nType=Fixed\n' "$size" "$size" "$size" \
            >>"$theme/index.theme.in"
    done
    mv "$theme/index.theme.in" "$theme/index.theme"
    ;;
*)
    echo "usage: window-icon.sh builtin|theme|option TAVRINO ICONPROBE FLESS_TXT ICONS_DIR" >&2
    exit 2
    ;;
esac

start_xvfb
cp "$fless" "$work/fless.txt"
launch "$work" env HOME="$work/home" XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/home" "$tavrino" "${options[@]}"
win=$(main_window)

xprop -len 100000000 -id "$win" -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON >"$work/icon" || fail "xprop cannot read the window"
"$iconprobe" "$work/icon" "$icons/tavrino-%1.png" >"$work/compared" ||
    fail "_NET_WM_ICON is not the quiz's icon: $(paste -sd ';' "$work/compared")"
shown=$(sed 's/ same$//' "$work/compared" | sort -n | paste -sd ' ')
[ "$shown" = "$sizes" ] || fail "_NET_WM_ICON holds the sizes $shown, not $sizes"
echo "window icon $case_name: $shown, each pixel for pixel: passed"
