#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Tavrino and either starts the quiz or runs every test.
#   ./tavrino.sh run    install what building and playing need, build the programs, start the quiz with the
#                       shipped fless.txt
#   ./tavrino.sh test   install everything the tests need too, build everything, run the whole test suite
#   ./tavrino.sh web    build the quiz as a web page (Qt for the web the first time) and serve it on
#                       http://127.0.0.1:8080/tavrino.html until stopped
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$root/scripts/lib-stages.sh"
. "$root/scripts/lib-packages.sh"
build=${TAVRINO_BUILD_DIR:-$root/build}

# install_missing PACKAGE...: installs those of the packages that are not installed yet, nor provided by an
# installed one (a node.js from elsewhere that brings its own npm, say).
install_missing() {
    local missing=() provided
    provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' | sed -n 's/^ii *|//p' | tr ',' '\n' |
        sed 's/(.*)//; s/ //g')
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            grep -qxF "$p" <<<"$provided" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    # Waits for another apt on the machine rather than failing on its lock.
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# Whether $WAYLAND_DISPLAY or $DISPLAY names a display that is there: a listening socket of the compositor, or
# of the X server (a local one, or host:N over TCP as ssh's forwarding gives). Asked in the shell, since the
# tools that ask an X server are test packages, and Qt aborts with a core dump when it cannot reach one.
display_reachable() {
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        local socket=$WAYLAND_DISPLAY
        [ "${socket#/}" != "$socket" ] || socket=${XDG_RUNTIME_DIR:-}/$socket
        [ -S "$socket" ] && return
    fi
    [[ ${DISPLAY:-} =~ ^(unix)?([^:]*):([0-9]+)(\.[0-9]+)?$ ]] || return 1
    local host=${BASH_REMATCH[2]} number=${BASH_REMATCH[3]}
    if [ -z "$host" ] || [ -n "${BASH_REMATCH[1]}" ]; then
        [ -S "/tmp/.X11-unix/X$number" ]
    else
        (exec 3<>"/dev/tcp/$host/$((6000 + number))") 2>/dev/null
    fi
}

case "${1:-}" in
run)
    install_missing "${run_packages[@]}"
    # Only the programs: the quiz and fless-check.
    build_into "$build" "${run_cmake_arguments[@]}"
    if ! display_reachable; then
        echo "Built $build/app/tavrino, but there is no display to start it on" \
            "(DISPLAY='${DISPLAY:-}', WAYLAND_DISPLAY='${WAYLAND_DISPLAY:-}')." >&2
        exit 1
    fi
    # The quiz reads fless.txt from its current directory.
    cd "$root/resources"
    exec "$build/app/tavrino"
    ;;
test)
    install_missing "${test_packages[@]}"
    # The benchmarks are built too, so they keep compiling; bench/run.sh runs them.
    build_into "$build" -DTAVRINO_BUILD_TESTS=ON -DTAVRINO_BUILD_BENCH=ON
    "$root/tests/wine/run.sh" "$build/windows" "$build/tests/e2e/xprobe"
    "$root/tests/web/run.sh" "$build/web"
    "$root/tests/fuzz/run.sh" 60 "$build/fuzz"
    # The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, then in the normal build.
    build_into "$build-sanitized" -DTAVRINO_SANITIZE=ON
    run_suite "$build-sanitized" sanitized
    run_suite "$build" tests
    package_recipe "$build-release"
    ;;
web)
    install_missing "${web_packages[@]}"
    . "$root/scripts/lib-emscripten.sh"
    qt=$("$root/tests/web/qt-for-web.sh")
    export EMSDK=$qt/emsdk
    build_into "$build/web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten_toolchain" -DTAVRINO_WITH_QT=ON "${run_cmake_arguments[@]}"
    echo "Serving $build/web/page on http://127.0.0.1:8080/tavrino.html (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$build/web/page" 8080
    ;;
*)
    echo "usage: $0 run|test|web" >&2
    exit 2
    ;;
esac
