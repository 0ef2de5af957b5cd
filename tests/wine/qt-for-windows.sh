#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the folder of a Qt 6 for 64-bit Windows (MinGW-w64), building it first if it is not in the cache.
# Debian ships no Qt for MinGW, but it ships Qt's source: this fetches the source of exactly the installed
# qt6-base-dev and cross-builds the part of qtbase the quiz needs, with Debian's own Qt as the host tools.
# The result is kept under ${XDG_CACHE_HOME:-$HOME/.cache}/tavrino/, keyed by the version and the options.
#   tests/wine/qt-for-windows.sh      progress on stderr, the folder on stdout
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/fail.sh"
test_name=qt-for-windows
toolchain=$root/cmake/mingw-w64-x86_64.cmake
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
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
# The key names the compiler rather than the toolchain file, whose test settings do not change what Qt is.
key=$(printf '%s\n' "${options[@]}" "$(x86_64-w64-mingw32-g++-posix --version | head -n 1)" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavrino
prefix=$cache/qt6-windows-$version-$key

if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
    echo "$prefix"
    exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# A deb-src entry for each Debian archive this machine installs from, in a file of its own.
add_source_entries() {
    local codename list=/etc/apt/sources.list.d/tavrino-deb-src
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    local stanzas
    stanzas=$(find /etc/apt/sources.list.d -name '*.sources' ! -name "${list##*/}.sources" -exec cat {} + |
        awk -v c="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:([^\n]* )?deb( |\n|$)/ && $0 ~ "(^|\n)Suites:[^\n]*" c {
                sub(/Types:[^\n]*/, "Types: deb-src"); print }')
    if [ -n "$stanzas" ]; then
        printf '%s\n' "$stanzas" | "${sudo[@]}" tee "$list.sources" >/dev/null
    fi
    local lines
    lines=$(sed -n "s/^deb \(.* $codename[- ].*\)$/deb-src \1/p" /etc/apt/sources.list 2>/dev/null || true)
    if [ -n "$lines" ]; then
        printf '%s\n' "$lines" | "${sudo[@]}" tee "$list.list" >/dev/null
    fi
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
}

if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $version"; then
    add_source_entries
fi

mkdir -p "$cache"
# Everything is made in a temporary folder and moved into place only when the install is whole.
work=$(mktemp -d "$cache/qt6-windows-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "qt-for-windows: building qtbase $version for x86_64-w64-mingw32 (log: $work/build.log)" >&2
start=$(date +%s)
# set -e does not hold inside a condition, hence the chain.
if ! (
    cd "$work" && apt-get source -qq "qt6-base=$version" && mkdir build && cd build &&
        ../qt6-base-*/configure -prefix "$prefix" "${options[@]}" -- \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
        cmake --build . --parallel "$(nproc)" &&
        DESTDIR=$work/install cmake --install . --strip
) >"$work/build.log" 2>&1; then
    cp "$work/build.log" "$cache/qt6-windows-build.log"
    fail "the build failed; kept its log in $cache/qt6-windows-build.log:
$(tail -n 40 "$work/build.log")"
fi
# Another run may have finished the same build meanwhile; its result is as good.
mv -T "$work/install$prefix" "$prefix" 2>/dev/null || [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]
echo "qt-for-windows: built in $(($(date +%s) - start)) s into $prefix" >&2
echo "$prefix"
