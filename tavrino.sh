#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Tavrino and either starts the quiz or runs every test.
#   ./tavrino.sh run    build, then start the quiz with the shipped fless.txt
#   ./tavrino.sh test   build, then run the whole test suite through ctest
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/tests/support/stages.sh"
build=${TAVRINO_BUILD_DIR:-$here/build}

packages=(cmake make g++ qt6-base-dev libgtest-dev fonts-dejavu-core
    fonts-liberation2 fonts-croscore fonts-freefont-ttf
    xvfb xdotool x11-xserver-utils x11-xkb-utils
    dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0
    libxml2-utils binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file
    libxcb1-dev clang-14 libclang-rt-14-dev libbenchmark-dev pkg-config jq
    lintian reuse git python3-debian man-db groff-base
    g++-mingw-w64-x86-64-posix wine64 googletest nsis ninja-build xz-utils)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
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

# The benchmarks are built too, so they keep compiling; bench/run.sh runs them.
build_all() {
    install_missing
    build_into "$build" -DTAVRINO_BUILD_BENCH=ON
}

case "${1:-}" in
run)
    build_all
    # Qt aborts with a core dump when it cannot reach a display; say so in one line instead.
    if [ -z "${WAYLAND_DISPLAY:-}" ] && ! xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "Built $build/window/tavrino, but there is no display to start it on (DISPLAY='${DISPLAY:-}')." >&2
        exit 1
    fi
    # The quiz reads fless.txt from its current directory.
    cd "$here/resources"
    exec "$build/window/tavrino"
    ;;
test)
    build_all
    "$here/tests/windows/run.sh" "$build/windows" "$build/tests/e2e/xprobe"
    "$here/tests/fuzz/run.sh" 60 "$build/fuzz"
    # The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, then in the normal build.
    build_into "$build-sanitized" -DTAVRINO_SANITIZE=ON
    run_suite "$build-sanitized" sanitized
    run_suite "$build" tests
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
