#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Rebuilds flag.jpg from flag.svg: a baseline JPEG of 127 x 76 pixels at 120 dpi.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/resources"
rsvg-convert --width 127 --height 76 flag.svg |
    convert png:- -background white -flatten -strip -interlace none -sampling-factor 4:2:0 \
        -units PixelsPerInch -density 120 -quality 92 jpg:flag.jpg
