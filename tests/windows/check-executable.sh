#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks what Windows reads from tavrino.exe before it runs it: a GUI program (no console opens), the application
# manifest and the version Explorer shows.
#   check-executable.sh EXE VERSION
set -eu
exe=$1 version=$2
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

x86_64-w64-mingw32-objdump -p "$exe" | grep -q '^Subsystem.*(Windows GUI)$' || fail "$exe is no Windows GUI program"
strings "$exe" | grep -q 'level="asInvoker"' || fail "no application manifest in $exe"
# The version block's texts are UTF-16: each name is followed by its value.
texts=$(strings -e l "$exe")
for pair in "FileVersion $version" "ProductVersion $version" "ProductName Tavrino" "OriginalFilename tavrino.exe"; do
    name=${pair%% *} value=${pair#* }
    printf '%s\n' "$texts" | grep -A 1 -x "$name" | tail -n 1 | grep -qx "$value" || fail "no $name \"$value\" in $exe"
done
[ "$failures" -eq 0 ] || exit 1
echo "executable ok"
