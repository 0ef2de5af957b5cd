#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the folder of a Qt 6 for WebAssembly (wasm-emscripten), building it first if it is not in the cache.
# Debian ships no Qt for the browser, but it ships Qt's source and Emscripten: this fetches the source of exactly
# the installed qt6-base-dev and builds the part of qtbase the quiz needs, static and single-threaded, with Debian's
# own Qt as the host tools. Qt's CMake looks for Emscripten in an emsdk folder; Debian's has none, so the install
# holds a stand-in, emsdk/, whose emcc is Debian's. The programs built against this Qt take it as their EMSDK.
# The result is kept under ${XDG_CACHE_HOME:-$HOME/.cache}/tavrino/, keyed by the version and the options.
#   tests/web/qt-for-web.sh      progress on stderr, the folder on stdout
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/fail.sh"
. "$root/tests/web/emscripten.sh"
test_name=qt-for-web
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Core, Gui and Widgets, as for Windows; the browser has no D-Bus, and fetches what the page needs itself.
options=(-release -static -xplatform wasm-emscripten -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-icu -no-pkg-config -no-zstd -no-feature-thread
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -no-feature-testlib)
key=$(printf '%s\n' "${options[@]}" "$(emcc --version | head -n 1)" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavrino
prefix=$cache/qt6-web-$version-$key

if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
    echo "$prefix"
    exit 0
fi

if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $version"; then
    . "$root/scripts/deb-src.sh"
    add_source_entries
fi

mkdir -p "$cache"
# Everything is made in a temporary folder and moved into place only when the install is whole.
work=$(mktemp -d "$cache/qt6-web-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "qt-for-web: building qtbase $version for wasm-emscripten (log: $work/build.log)" >&2
start=$(date +%s)
make_emsdk "$work/install$prefix/emsdk"
export EMSDK=$work/install$prefix/emsdk
# set -e does not hold inside a condition, hence the chain.
if ! (
    cd "$work" && apt-get source -qq "qt6-base=$version" && mkdir build && cd build &&
        ../qt6-base-*/configure -prefix "$prefix" "${options[@]}" -- \
            -DCMAKE_TOOLCHAIN_FILE="$emscripten_toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
        cmake --build . --parallel "$(nproc)" &&
        DESTDIR=$work/install cmake --install .
) >"$work/build.log" 2>&1; then
    cp "$work/build.log" "$cache/qt6-web-build.log"
    fail "the build failed; kept its log in $cache/qt6-web-build.log:
$(tail -n 40 "$work/build.log")"
fi
# The stand-in was made where the install lands; it moves with it, and its .emscripten names no folder.
# Another run may have finished the same build meanwhile; its result is as good.
mv -T "$work/install$prefix" "$prefix" 2>/dev/null || [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]
echo "qt-for-web: built in $(($(date +%s) - start)) s into $prefix" >&2
echo "$prefix"
