# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that build Qt from Debian's source for another platform (tests/wine/qt-for-windows.sh,
# tests/web/qt-for-web.sh), after they set `root` and source scripts/lib-fail.sh. Debian ships Qt's source: this fetches the source of exactly the
# installed qt6-base-dev and builds it with Debian's own Qt as the host tools.
# The result is kept under ${XDG_CACHE_HOME:-$HOME/.cache}/tavrino/, keyed by the version, the options and the
# compiler.
#   qt_from_source KIND PLATFORM TOOLCHAIN COMPILER PREPARE FINISH INSTALL_OPTION OPTION...
#       prints the folder of qtbase built for KIND ("windows", "web") with configure's OPTIONs, building it first
#       if it is not in the cache: PLATFORM names it in the progress, TOOLCHAIN is CMake's toolchain file,
#       COMPILER the line the compiler gives for --version and whatever else the result depends on, PREPARE a
#       command run with the folder the install lands in before the build, FINISH one run with Qt's source folder
#       and that folder after the install ("" for none), INSTALL_OPTION one of cmake --install's ("" for none)

# A deb-src entry for each Debian archive this machine installs from, in a file of its own.
add_source_entries() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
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

qt_from_source() {
    local kind=$1 platform=$2 toolchain=$3 compiler=$4 prepare=$5 finish=$6 install_option=$7
    shift 7
    local version key cache prefix start
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    key=$(printf '%s\n' "$@" "$compiler" | sha256sum | cut -c1-12)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavrino
    prefix=$cache/qt6-$kind-$version-$key
    if [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
        echo "$prefix"
        return
    fi
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $version"; then
        add_source_entries
    fi

    mkdir -p "$cache"
    # Everything is made in a temporary folder and moved into place only when the install is whole; the trap
    # reads it when the script ends, so it is no local.
    qt_work=$(mktemp -d "$cache/qt6-$kind-build.XXXXXX")
    trap 'rm -rf "$qt_work"' EXIT
    echo "qt-for-$kind: building qtbase $version for $platform (log: $qt_work/build.log)" >&2
    start=$(date +%s)
    if [ -n "$prepare" ]; then
        "$prepare" "$qt_work/install$prefix"
    fi
    # set -e does not hold inside a condition, hence the chain.
    if ! (
        cd "$qt_work" && apt-get source -qq "qt6-base=$version" && mkdir build && cd build &&
            ../qt6-base-*/configure -prefix "$prefix" "$@" -- \
                -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
            cmake --build . --parallel "$(nproc)" &&
            DESTDIR=$qt_work/install cmake --install . ${install_option:+"$install_option"} &&
            if [ -n "$finish" ]; then "$finish" "$(echo "$qt_work"/qt6-base-*/)" "$qt_work/install$prefix"; fi
    ) >"$qt_work/build.log" 2>&1; then
        cp "$qt_work/build.log" "$cache/qt6-$kind-build.log"
        fail "the build failed; kept its log in $cache/qt6-$kind-build.log:
$(tail -n 40 "$qt_work/build.log")"
    fi
    # Another run may have finished the same build meanwhile; its result is as good.
    mv -T "$qt_work/install$prefix" "$prefix" 2>/dev/null || [ -f "$prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]
    echo "qt-for-$kind: built in $(($(date +%s) - start)) s into $prefix" >&2
    echo "$prefix"
}
