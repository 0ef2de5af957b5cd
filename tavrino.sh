#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Tavrino and either starts the quiz or runs every test.
#   ./tavrino.sh run    build, then start the quiz with the shipped fless.txt
#   ./tavrino.sh test   build, then run the whole test suite through ctest
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${TAVRINO_BUILD_DIR:-$here/build}

packages=(cmake make g++ qt6-base-dev libgtest-dev fonts-dejavu-core
    xvfb xdotool
    libxml2-utils binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file
    libxcb1-dev clang-14 libclang-rt-14-dev libbenchmark-dev pkg-config jq
    lintian reuse python3-debian man-db groff-base)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures and builds into folder $1, with any further CMake arguments; on failure shows the build's own output.
build_into() {
    local dir=$1
    shift
    mkdir -p "$dir"
    if ! { cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
        cmake --build "$dir" --parallel "$(nproc)"; } >"$dir/build.log" 2>&1; then
        grep -E -A 6 'error|Error|FAILED' "$dir/build.log" | head -n 80 >&2
        echo "build: $dir did not build; whole log: $dir/build.log" >&2
        return 1
    fi
}

# The benchmarks are built too, so they keep compiling; bench/run.sh runs them.
build_all() {
    install_missing
    build_into "$build" -DTAVRINO_BUILD_BENCH=ON
}

# Runs the whole suite of build folder $1 and names it $2 in its one-line result. On failure it shows only the
# output of the tests that failed, then which they were.
run_suite() {
    local dir=$1 stage=$2 log=$1/ctest.log
    if (cd "$dir" && ctest --no-tests=error --output-on-failure --parallel "$(nproc)" --timeout 300) >"$log" 2>&1; then
        echo "$stage: every test passed"
        grep -E 'tests passed|Total Test time' "$log"
        return
    fi
    # With --output-on-failure a failed test's output follows its result line, up to the next test's line.
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { shown = /\*\*\*(Failed|Timeout|Exception)|Not Run/ } /^ *Start +[0-9]+: / { shown = 0 }
         /^[0-9]+% tests passed/ { shown = 0 } shown' "$log" >&2
    local failed
    failed=$(sed -n 's/^[[:space:]]*[0-9]\{1,\} - \(.*\) (.*)$/\1/p' "$log" | paste -sd ' ' -)
    if [ -z "$failed" ]; then
        tail -n 20 "$log" >&2
    fi
    echo "$stage: $(grep -E 'tests passed' "$log" || echo 'ctest failed'); failed: ${failed:-see above}; log: $log" >&2
    return 1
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
