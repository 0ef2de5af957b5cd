#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Goes through every page of the installer (the licence's too) and of the uninstaller under Wine in Luxembourgish, German
# (Luxembourg), French and English, and fails if a text on one of them is cut or hidden: text-probe reads each
# page's controls back through Windows' API and lays each text out as the control does, against its client
# rectangle, with the longest texts the finish pages show. Checks too that the installer and the uninstaller it
# lays out declare themselves DPI-aware, and keeps a picture of each Luxembourgish page in SCREENS.
#   installer-pages.sh INSTALLER TEXT_PROBE XPROBE WINDRES SCREENS
#                                                        TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

installer=$1 probe=$2 xprobe=$3 windres=$4 screens=$5
test_name="installer pages"
. "$root/tests/wine/lib-installer-support.sh"
rm -rf "$screens"
mkdir -p "$screens"

# dpi_aware PROGRAM: its manifest, which Windows reads, asks for the display's own resolution.
dpi_aware() {
    "$windres" -i "$1" -O res -o "$work/resources.res" 2>"$work/windres.log" ||
        fail "windres read no resources from $1: $(cat "$work/windres.log")"
    grep -aq '<dpiAware[^>]*>true</dpiAware>' "$work/resources.res" || fail "$1 does not declare itself DPI-aware"
}
dpi_aware "$installer"

start_xvfb

# page LOCALE TITLE STEP NAME: text-probe's STEP (check, or next to press Next and check what follows) on the
# window TITLE; fails if a text is cut, keeping what it measured; a Luxembourgish page's picture goes to SCREENS.
page() {
    local locale=$1 title=$2 step=$3 name=$4 status=0 win
    "${runner[@]}" "$probe" "$title" "$step" >"$work/page.txt" 2>&1 || status=$?
    cat "$work/page.txt" >>"$work/pages.txt"
    case $status in
    0) ;;
    1) fail "$locale, $name: a text is cut: $(grep '^cut' "$work/page.txt")" ;;
    *) fail "$locale, $name: no page: $(cat "$work/page.txt")" ;;
    esac
    if [ "$locale" = lb_LU.UTF-8 ]; then
        win=$(wait_window "^$title" 5) || fail "no window \"$title\" to take a picture of"
        "$xprobe" grab "$win" "$screens/$name.png" || fail "xprobe took no picture of $name"
    fi
}

# finish TITLE WHAT: unticks the finish page's check box, which would start the quiz, and presses Finish.
finish() { "${runner[@]}" "$probe" "$1" finish >>"$program_log" 2>&1 || fail "$2 did not end on Finish"; }

# Each installs over an installation whose fless.txt was edited, so the finish pages show their longest texts:
# the installer's says where the new copy went, the uninstaller's where the edit stays.
uninstaller_checked=
edited="$(unix_path "$(windows_env LOCALAPPDATA)")/Programs/Tavrino/fless.txt"
while IFS='|' read -r locale setup uninstall; do
    "${runner[@]}" "$installer" /S /CurrentUser >>"$program_log" 2>&1 || fail "the silent installer failed"
    printf 'Syr\n' >>"$edited"
    in_language "$locale" "$installer"
    page "$locale" "$setup" check installer-welcome
    page "$locale" "$setup" next installer-licence
    page "$locale" "$setup" next installer-mode
    page "$locale" "$setup" next installer-folder
    # Through the progress, to the finish page.
    page "$locale" "$setup" next installer-finish
    finish "$setup" "the installer in $locale"
    mode=CurrentUser
    reg_value "$(key AllUsers)" DisplayName | grep -q . && mode=AllUsers
    folder=$(reg_value "$(key $mode)" InstallLocation)
    folder=${folder#REG_SZ }
    [ -n "$folder" ] || fail "$locale: the installer wrote no InstallLocation"
    if [ -z "$uninstaller_checked" ]; then
        dpi_aware "$(unix_path "$folder")/Uninstall.exe"
        uninstaller_checked=1
    fi
    in_language "$locale" "$(unix_path "$folder")/Uninstall.exe" "/$mode"
    page "$locale" "$uninstall" check uninstaller-confirm
    page "$locale" "$uninstall" next uninstaller-finish
    finish "$uninstall" "the uninstaller in $locale"
    uninstalled() { ! reg_value "$(key "$1")" DisplayName | grep -q .; }
    await 30 "the uninstaller in $locale did not remove $(key $mode)" uninstalled $mode
    [ -f "$edited" ] || fail "the uninstaller in $locale did not keep the edited $edited"
    rm -r "$(dirname "$edited")"
done <<'CASES'
lb_LU.UTF-8|Tavrino Installatioun|Tavrino Desinstallatioun
de_LU.UTF-8|Installation von Tavrino|Deinstallation von Tavrino
fr_FR.UTF-8|Installation de Tavrino|Désinstallation de Tavrino
C.UTF-8|Tavrino Setup|Tavrino Uninstall
CASES
cp "$work/pages.txt" "$screens/pages.txt"
left=$(left_behind)
[ -z "$left" ] || fail "the uninstallers left: $left"
echo "installer-pages: $(grep -c '^page' "$work/pages.txt") pages in 4 languages, $(grep -c '^fits' "$work/pages.txt") texts, none cut; passed"
