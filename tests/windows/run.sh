#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds data/, quiz/ and tools/ for 64-bit Windows with MinGW-w64 and runs their tests under Wine, headless,
# in a Wine prefix of the build folder. Prints the output of failing tests only, and one line at the end.
# tavrino.sh's test command runs it after installing the packages it needs (MinGW-w64, Wine, googletest).
#   tests/windows/run.sh BUILD_DIR
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/tests/support/stages.sh"
mkdir -p "${1:?usage: $0 BUILD_DIR}"
# Wine takes only an absolute prefix.
dir=$(cd "$1" && pwd)
wine=/usr/lib/wine

# The same settings as the toolchain file gives the tests: quiet, no Mono or Gecko installer dialogs, and a
# UTF-8 locale, in which Wine can name every file.
export WINEPREFIX=$dir/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= LC_ALL=C.UTF-8
mkdir -p "$WINEPREFIX"
# One server for the whole stage, so the tests do not each start and stop their own; it ends with the stage.
"$wine/wineserver" -p
trap '"$wine/wineserver" -k 2>/dev/null || true' EXIT
# Without address randomization, as the toolchain file's emulator runs every test, and for the same reason.
setarch x86_64 -R "$wine/wine64" wineboot --init >/dev/null 2>&1

build_into "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
run_suite "$dir" windows
