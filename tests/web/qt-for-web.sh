#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the folder of a Qt 6 for WebAssembly (wasm-emscripten), building it first if it is not in the cache.
# Debian ships no Qt for the browser, but it ships Qt's source and Emscripten: this builds the part of qtbase the
# quiz needs, static and single-threaded, from the source of exactly the installed qt6-base-dev
# (scripts/lib-qt-from-source.sh). Qt's CMake looks for Emscripten in an emsdk folder; Debian's has none, so the
# install holds a stand-in, emsdk/, whose emcc is Debian's. The programs built against this Qt take it as their
# EMSDK.
#   tests/web/qt-for-web.sh      progress on stderr, the folder on stdout
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
. "$root/scripts/lib-qt-from-source.sh"
. "$root/scripts/lib-emscripten.sh"
test_name=qt-for-web
# Core, Gui and Widgets, as for Windows; the browser has no D-Bus, and fetches what the page needs itself.
options=(-release -static -xplatform wasm-emscripten -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-icu -no-pkg-config -no-zstd -no-feature-thread
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-testlib)
# The stand-in is made where the install lands and moves with it; its .emscripten names no folder.
with_emsdk_in() {
    make_emsdk "$1/emsdk"
    export EMSDK=$1/emsdk
}
qt_from_source web wasm-emscripten "$emscripten_toolchain" "$(emcc --version | sed -n 1p)" with_emsdk_in "" "" \
    "${options[@]}"
