# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by tavrino.sh and the stage scripts, after they set `root`: each stage builds a tree and runs its
# suite, quietly unless it fails. Each function says what failed and returns 1, for its caller to stop.

# Configures and builds into folder $1, with any further CMake arguments; on failure shows the build's own output.
build_into() {
    local dir=$1
    shift
    mkdir -p "$dir"
    if ! { cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
        cmake --build "$dir" --parallel "$(nproc)"; } >"$dir/build.log" 2>&1; then
        grep -E -A 6 'error|Error|FAILED' "$dir/build.log" | head -n 80 >&2
        echo "build: $dir did not build; whole log: $dir/build.log" >&2
        return 1
    fi
}

# Runs the whole suite of build folder $1 and names it $2 in its one-line result. On failure it shows only the
# output of the tests that failed, then which they were.
run_suite() {
    local dir=$1 stage=$2 log=$1/ctest.log
    if (cd "$dir" && ctest --no-tests=error --output-on-failure --parallel "$(nproc)") >"$log" 2>&1; then
        echo "$stage: every test passed"
        grep -E 'tests passed|Total Test time' "$log"
        return
    fi
    # With --output-on-failure a failed test's output follows its result line, up to the next test's line.
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { shown = /\*\*\*(Failed|Timeout|Exception)|Not Run/ } /^ *Start +[0-9]+: / { shown = 0 }
         /^[0-9]+% tests passed/ { shown = 0 } shown' "$log" >&2
    local failed
    # The names ctest lists under "The following tests FAILED:", not those it lists as skipped.
    failed=$(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/s/^[[:space:]]\{1,\}[0-9]\{1,\} - \(.*\) (.*)$/\1/p' "$log" |
        paste -sd ' ' -)
    if [ -z "$failed" ]; then
        tail -n 20 "$log" >&2
    fi
    echo "$stage: $(grep -E 'tests passed' "$log" || echo 'ctest failed'); failed: ${failed:-see above}; log: $log" >&2
    return 1
}

# The README's package recipe as it is written there, in folder $1: a Release build (with the tests, as its
# default is), CPack's Debian package in the build folder, and lintian, which must find neither error nor warning.
package_recipe() {
    local dir=$1
    build_into "$dir" -DCMAKE_BUILD_TYPE=Release
    rm -f "$dir"/*.deb
    if ! (cd "$dir" && cpack -G DEB) >"$dir/cpack.log" 2>&1; then
        cat "$dir/cpack.log" >&2
        echo "package: cpack did not make the package; log: $dir/cpack.log" >&2
        return 1
    fi
    local debs=("$dir"/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "package: cpack made not exactly one .deb in $dir: ${debs[*]}" >&2
        return 1
    fi
    # lintian says on standard error that it runs as root; only its findings count.
    if ! lintian --fail-on error,warning "${debs[0]}" >"$dir/lintian.log" 2>/dev/null; then
        cat "$dir/lintian.log" >&2
        echo "package: lintian finds fault with ${debs[0]}" >&2
        return 1
    fi
    echo "package: $(basename "${debs[0]}") built by the Release recipe; lintian finds nothing"
}
