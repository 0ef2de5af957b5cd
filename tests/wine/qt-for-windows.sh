#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the folder of a Qt 6 for 64-bit Windows (MinGW-w64), building it first if it is not in the cache
# (scripts/lib-qt-from-source.sh). Debian ships no Qt for MinGW, but it ships Qt's source: this cross-builds the part
# of qtbase the quiz needs, with share/tavrino/qt-notices.txt, the notices of the third-party code in it, which the
# packages ship.
#   tests/wine/qt-for-windows.sh      progress on stderr, the folder on stdout
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
. "$root/scripts/lib-qt-from-source.sh"
test_name=qt-for-windows
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# The module list is qtbase's own features: the quiz needs Core, Gui and Widgets, the tests QtTest. The
# tarball Debian repacks leaves out the Wintab sources, so tablet events go; Direct2D is a second paint engine
# nobody here asks for, and leaving it out saves about an eighth of the build; without it Gui has no DirectWrite
# font database, which the windows platform would otherwise still ask for (qwindows.dll fails to link).
options=(-release -shared -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-icu -no-pkg-config -no-zstd
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3)
# The notices of Qt's third-party code go with it, for the packages to ship.
notices=$root/tests/wine/qt-notices.py
write_notices() {
    mkdir -p "$2/share/tavrino"
    python3 "$notices" "$1" "$2/share/tavrino/qt-notices.txt"
}
# The key names the compiler rather than the toolchain file, whose test settings do not change what Qt is, and the
# script that writes the notices.
qt_from_source windows x86_64-w64-mingw32 "$toolchain" \
    "$(x86_64-w64-mingw32-g++-posix --version | head -n 1)"$'\n'"$(sha256sum <"$notices")" "" write_notices --strip \
    "${options[@]}"
