#!/bin/sh
# SPDX-FileCopyrightText: 2027 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders the installer's wizard picture, wizard.bmp, from wizard.svg: 164 x 314 pixels, the size of the welcome
# and finish pages' picture at 96 dpi, as a 24-bit Windows BMP without colour space data, which the installer
# loads as it is. Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert (Debian: imagemagick).
#   resources/installer/make-wizard.sh
set -eu
cd "$(dirname "$0")"
rsvg-convert --width 164 --height 314 wizard.svg |
    convert png:- -background white -flatten -alpha off -strip -type TrueColor bmp3:wizard.bmp
