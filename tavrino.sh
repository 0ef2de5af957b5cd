#!/usr/bin/env bash
# Builds Tavrino and either starts the quiz or runs every test.
#   ./tavrino.sh run    build, then start the quiz with the shipped fless.txt
#   ./tavrino.sh test   build, then run the whole test suite through ctest
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${TAVRINO_BUILD_DIR:-$here/build}

packages=(cmake g++ qt6-base-dev libgtest-dev fonts-dejavu-core
    fonts-liberation2 fonts-croscore fonts-freefont-ttf
    xvfb xdotool
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 x11-xkb-utils
    libxml2-utils binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev file
    libxcb1-dev clang-14 libclang-rt-14-dev libbenchmark-dev pkg-config jq)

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

# Configures and builds into folder $1, with any further CMake arguments.
build_into() {
    local dir=$1
    shift
    cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" >/dev/null
}

# The benchmarks are built too, so they keep compiling; bench/run.sh runs them.
build_all() {
    install_missing
    build_into "$build" -DTAVRINO_BUILD_BENCH=ON
}

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitized_tests() {
    # GCC's instrumentation makes -Wmaybe-uninitialized report locals that are initialised.
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    flags+=" -Wno-maybe-uninitialized"
    build_into "$build-sanitized" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    local log=$build-sanitized/ctest.log
    if (cd "$build-sanitized" &&
        LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0" \
            UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
            ctest --output-on-failure --parallel "$(nproc)" --timeout 300 >"$log" 2>&1); then
        echo "sanitized: $(grep -E 'tests passed' "$log")"
    else
        cat "$log"
        echo "sanitized: the suite failed under AddressSanitizer/UndefinedBehaviorSanitizer" >&2
        return 1
    fi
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
    sanitized_tests
    cd "$build"
    exec ctest --output-on-failure --parallel "$(nproc)" --timeout 300
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
