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
. "$root/tests/wine/installer-support.sh"

"${runner[@]}" "$installer" /S /CurrentUser >"$program_log" 2>&1 || fail "the installer failed"
uninstaller="$(windows_env LOCALAPPDATA)\\Programs\\Tavrino\\Uninstall.exe"
start_xvfb
export LOCPATH=$work/locales
mkdir "$LOCPATH"

# Shows PROGRAM in LOCALE, and fails unless its window's title begins with TITLE; ends it.
shows() {
    local locale=$1 program=$2 title=$3 localized=() win
    if [ "$locale" != C.UTF-8 ] && [ ! -d "$LOCPATH/$locale" ]; then
        localedef -i "${locale%.*}" -f UTF-8 "$LOCPATH/$locale" >>"$program_log" 2>&1 ||
            fail "localedef made no $locale"
    fi
    for word in "${runner[@]}"; do
        # Wine takes the display language from LC_MESSAGES. With all of lb_LU.UTF-8 it showed no window.
        if [[ $word == LC_ALL=* ]]; then
            localized+=(LC_ALL= LANG=C.UTF-8 "LC_MESSAGES=$locale")
        else
            localized+=("$word")
        fi
    done
    "${localized[@]}" "$program" >>"$program_log" 2>&1 &
    pids+=($!)
    win=$(wait_window "^$title" 20) || fail "$program in $locale showed no window \"$title\": $(
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')"
    kill "$(xdotool getwindowpid "$win")"
    gone() { ! xdotool search --onlyvisible --name "^$title" >/dev/null 2>&1; }
    await 10 "$program in $locale did not end" gone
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
