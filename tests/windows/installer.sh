#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the Windows installer with CPack, installs it silently under Wine, starts the quiz from its Start-menu
# shortcut, closes it and uninstalls it silently: the installer lays out exactly FILE..., the shortcut starts the
# quiz where it finds fless.txt, and nothing the installer made is left behind.
#   installer.sh BUILD_DIR INSTALLER FILE...     TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail

build=$1 installer=$2
shift 2
test_name=installer
read -ra runner <<<"${TAVRINO_RUNNER:?}"
. "$(dirname "${BASH_SOURCE[0]}")/../support/display_test.sh"
. "$(dirname "${BASH_SOURCE[0]}")/shortcut.sh"

(cd "$build" && cpack -G NSIS) >"$work/cpack.log" 2>&1 || fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
[ -f "$build/$installer" ] || fail "cpack made no $installer in $build"

drive_c=$WINEPREFIX/drive_c
folder=$drive_c/Spill/Tavrino
rm -rf "$drive_c/Spill"
"${runner[@]}" "$build/$installer" /S '/D=C:\Spill\Tavrino' >"$work/program.log" 2>&1 ||
    fail "the installer failed"

expected=$(printf '%s\n' "$@" Uninstall.exe | sort)
installed=$(cd "$folder" && find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] || fail "the installer laid out:
$installed
and not:
$expected"

shortcut=$(find "$drive_c" -path '*/Start Menu/Programs/Tavrino/Tavrino.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "no Start-menu shortcut Tavrino/Tavrino.lnk"
start_from_shortcut "$shortcut"

# The uninstaller copies itself elsewhere and goes on from there, so the test waits for what it removes.
"${runner[@]}" "$folder/Uninstall.exe" /S >>"$work/program.log" 2>&1 || fail "the uninstaller failed"
gone() { [ ! -e "$folder" ] && [ ! -e "$(dirname "$shortcut")" ]; }
await 30 "the uninstaller did not remove the program folder and the Start-menu folder" gone
left=$(find "$drive_c" -ipath '*tavrino*')
[ -z "$left" ] || fail "the uninstaller left: $left"
for key in 'HKLM\Software\Tavrino' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrino'; do
    "${runner[@]}" reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left the registry key $key"
done
echo "installer: passed"
