#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders the application icon from tavrino.svg into the hicolor PNGs in icons/ and the Windows tavrino.ico.
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert (Debian: imagemagick). Usage:
#   resources/make-icon.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/resources"

set --
for size in 256 128 64 48 32 16; do
    rsvg-convert --width="$size" --height="$size" --output="icons/tavrino-$size.png" tavrino.svg
    set -- "$@" "icons/tavrino-$size.png"
done

# ImageMagick stores the 256 pixel image PNG-compressed and every smaller one as a 32-bit BMP with alpha,
# in the order given.
convert "$@" tavrino.ico
