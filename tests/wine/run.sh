#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole program for 64-bit Windows with MinGW-w64, against a Qt built from Debian's source, and runs
# its tests under Wine in a Wine prefix of the build folder, on an Xvfb server of the stage's own. Prints the
# output of failing tests only, and one line at the end.
# tavrino.sh's test command runs it after installing the packages it needs (MinGW-w64, Wine, googletest, ...)
# and after the Linux build, whose xprobe reads what the X server shows.
#   tests/wine/run.sh BUILD_DIR XPROBE
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-stages.sh"
. "$root/scripts/lib-display.sh"
. "$root/scripts/lib-fail.sh"
test_name=windows
mkdir -p "${1:?usage: $0 BUILD_DIR XPROBE}"
# Wine takes only an absolute prefix.
dir=$(cd "$1" && pwd)
xprobe=$(realpath "${2:?usage: $0 BUILD_DIR XPROBE}")
wine=/usr/lib/wine
qt=$("$root/tests/wine/qt-for-windows.sh")

# The settings the toolchain file gives the tests, in the prefix it gives them.
export WINEPREFIX=$dir/wine-prefix
while IFS= read -r setting; do
    if [[ $setting =~ ^[A-Z_]+= ]]; then export "${setting?}"; fi
done <"$root/cmake/wine.env"
# The window tests draw on this display; the end-to-end ones start displays of their own.
start_display "$dir" || fail "Xvfb did not start: $(cat "$dir/xvfb.log")"
# One server for the whole stage, so the tests do not each start and stop their own; it ends with the stage,
# and so does one left by a stage that was stopped. A new prefix each time: a stopped stage leaves behind what its
# tests had installed, which the next one's installers would take for another installation.
"$wine/wineserver" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$wine/wineserver" -p
trap '"$wine/wineserver" -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true' EXIT
# Without address randomization, as the toolchain file's emulator runs every test, and for the same reason.
setarch x86_64 -R "$wine/wine64" wineboot --init >/dev/null 2>&1

# Release, as the packages ship the programs; the tests run on what is shipped.
build_into "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DTAVRINO_WITH_QT=ON \
    -DCMAKE_FIND_ROOT_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTAVRINO_XPROBE="$xprobe"
# The desktop's own process, which the first window would otherwise start holding that test's output open, so
# CTest waited for it to end, some 20 s after the window. Wine ends it when no process has used the desktop for
# a while, as during a long build, hence here, just before the tests, which keep it in use.
setarch x86_64 -R "$wine/wine64" explorer.exe /desktop >/dev/null 2>&1 &
run_suite "$dir" windows
