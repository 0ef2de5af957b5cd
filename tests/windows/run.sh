#!/usr/bin/env bash
# Builds data/, quiz/ and tools/ for 64-bit Windows with MinGW-w64 and runs their tests under Wine, headless,
# in a Wine prefix of the build folder. Prints the output of failing tests only, and one line at the end.
#   tests/windows/run.sh BUILD_DIR
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
dir=${1:?usage: $0 BUILD_DIR}
wine=/usr/lib/wine
started=$(date +%s)

needed=(cmake g++-mingw-w64-x86-64-posix wine64 googletest)
if [ "$(dpkg-query -W -f='${db:Status-Abbrev}\n' "${needed[@]}" 2>/dev/null | grep -c '^ii')" -ne ${#needed[@]} ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${needed[@]}" >/dev/null
fi
installed=$(date +%s)

# The same settings as the toolchain file gives the tests: quiet, and no Mono or Gecko installer dialogs.
export WINEPREFIX=$dir/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
mkdir -p "$WINEPREFIX"
# One server for the whole stage, so the tests do not each start and stop their own; it ends with the stage.
"$wine/wineserver" -p
trap '"$wine/wineserver" -k 2>/dev/null || true' EXIT
"$wine/wine64" wineboot --init >/dev/null 2>&1
prefixed=$(date +%s)

log=$dir/stage.log
if ! { cmake -S "$root" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build "$dir" --parallel "$(nproc)"; } >"$log" 2>&1; then
    grep -E -A12 'error|Error' "$log" | head -80
    echo "windows: the MinGW-w64 build failed (whole log: $log)" >&2
    exit 1
fi
built=$(date +%s)

if (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300) >"$log" 2>&1; then
    echo "windows: $(grep -E 'tests passed' "$log") under Wine" \
        "(install $((installed - started)) s, prefix $((prefixed - installed)) s, build $((built - prefixed)) s," \
        "tests $(($(date +%s) - built)) s)"
else
    # What ctest printed after each failing test's result line, up to the next test.
    awk '/^ *Start +[0-9]+:|^ *[0-9]+\/[0-9]+ Test +#/ { show = /\*\*\*(Failed|Exception|Timeout)|Not Run/ } show' "$log"
    echo "windows: $(grep -E 'tests passed' "$log" || echo 'ctest failed') under Wine" >&2
    exit 1
fi
