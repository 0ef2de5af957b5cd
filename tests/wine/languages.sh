#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the installer and the uninstaller under Wine in the display languages of a Luxembourgish, a French, a
# German (Luxembourg), an English and an Italian user: each comes in Luxembourgish, French, German, English and,
# for a language it does not know, Luxembourgish.
#   languages.sh INSTALLER     TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

installer=$1
test_name=languages
. "$root/tests/wine/lib-installer-support.sh"

"${runner[@]}" "$installer" /S /CurrentUser >"$program_log" 2>&1 || fail "the installer failed"
uninstaller="$(windows_env LOCALAPPDATA)\\Programs\\Tavrino\\Uninstall.exe"
start_xvfb

# Shows PROGRAM in LOCALE, and fails unless its window's title begins with TITLE; ends it.
shows() {
    local locale=$1 program=$2 title=$3
    in_language "$locale" "$program"
    wait_window "^$title" 20 >/dev/null || fail "$program in $locale showed no window \"$title\": $(
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')"
    close_window "$title" "$program in $locale"
}

while IFS='|' read -r locale setup uninstall; do
    shows "$locale" "$installer" "$setup"
    shows "$locale" "$uninstaller" "$uninstall"
done <<'CASES'
lb_LU.UTF-8|Tavrino Installatioun|Tavrino Desinstallatioun
fr_FR.UTF-8|Installation de Tavrino|Désinstallation de Tavrino
de_LU.UTF-8|Installation von Tavrino|Deinstallation von Tavrino
C.UTF-8|Tavrino Setup|Tavrino Uninstall
it_IT.UTF-8|Tavrino Installatioun|Tavrino Desinstallatioun
CASES
quiet_uninstall CurrentUser
left=$(left_behind)
[ -z "$left" ] || fail "the uninstaller left: $left"
echo "languages: passed"
