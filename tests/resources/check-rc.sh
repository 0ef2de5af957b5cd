#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Compiles the Windows resource script with the MinGW resource compiler, decompiles the result and checks that it
# holds both icon groups of six images and the manifest under RT_MANIFEST id 1.
#   usage: check-rc.sh RC_FILE MANIFEST_DIR WORK_DIR
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
rc=$1
manifests=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

# Without --preprocessor the compiler looks for a MinGW gcc, which the package does not bring.
x86_64-w64-mingw32-windres --preprocessor=cpp -I "$manifests" -O res "$rc" "$work/tavrino.res"
x86_64-w64-mingw32-windres -J res -O rc "$work/tavrino.res" "$work/decompiled.rc"

for group in MAINICON IDI_ICON1; do
    if ! grep -A2 -x "\"$group\" 14 /\\* RT_GROUP_ICON \\*/ .*" "$work/decompiled.rc" | grep -q "Has 6 elements"; then
        fail_later "no icon group $group of six images in $work/decompiled.rc"
    fi
done
grep -q -x "1 24 /\\* RT_MANIFEST \\*/ .*" "$work/decompiled.rc" || fail_later "no manifest resource 1 in $work/decompiled.rc"
end_if_failed
echo "resources ok"
