# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests of the installer and the MSI after they set `root` and `test_name`; brings in
# display-test.sh and gives them:
#   runner                 the command that runs Windows programs (TAVRINO_RUNNER)
#   drive_c                the Wine prefix's C: drive
#   unix_path WINDOWS_PATH prints where a C: path lies on this machine
#   windows_env NAME       prints a Windows environment variable of the prefix's user
#   key MODE               prints the uninstall key of AllUsers (HKLM) or CurrentUser (HKCU)
#   reg_value KEY NAME     prints the type and the data of a registry value, or nothing
#   quiet_uninstall MODE   runs the entry's QuietUninstallString and waits until the uninstaller has finished
#   snapshot DIR           prints every file below DIR with its size and time
#   in_language LOCALE COMMAND [ARGUMENT...]
#                          starts the Windows COMMAND in the background in LOCALE's display language (C.UTF-8:
#                          English), with its output in program_log
#   close_window TITLE WHAT ends the program whose window's title begins with TITLE and waits until it is gone
read -ra runner <<<"${TAVRINO_RUNNER:?}"
. "$root/tests/support/display-test.sh"
drive_c=$WINEPREFIX/drive_c

unix_path() {
    local path=${1#[Cc]:\\}
    printf '%s/%s\n' "$drive_c" "${path//\\//}"
}

windows_env() { "${runner[@]}" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }

key() {
    case $1 in
    AllUsers) echo 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrino' ;;
    CurrentUser) echo 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrino' ;;
    esac
}

reg_value() {
    "${runner[@]}" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name { $1 = ""; sub(/^ +/, ""); type = $1; $1 = ""; sub(/^ +/, ""); print type " " $0 }'
}

# The uninstaller copies itself elsewhere and goes on from there, so this waits until no copy runs.
quiet_uninstall() {
    local command
    command=$(reg_value "$(key "$1")" QuietUninstallString)
    command=${command#REG_SZ }
    [ -n "$command" ] || fail "no QuietUninstallString in $(key "$1")"
    local exe=${command#\"}
    exe=${exe%%\"*}
    read -ra arguments <<<"${command##*\"}"
    "${runner[@]}" "$exe" "${arguments[@]}" >>"$program_log" 2>&1 || fail "$command failed"
    uninstalled() { ! reg_value "$(key "$1")" DisplayName | grep -q .; }
    await 30 "$command did not remove $(key "$1")" uninstalled "$1"
    # The copy deletes the uninstaller last, just before it ends.
    await 30 "$command left $exe" test ! -e "$(unix_path "$exe")"
}

snapshot() { (cd "$1" && find . -printf '%P %s %T@\n' | sort); }

in_language() {
    local locale=$1 localized=() word
    shift
    export LOCPATH=$work/locales
    if [ "$locale" != C.UTF-8 ] && [ ! -d "$LOCPATH/$locale" ]; then
        mkdir -p "$LOCPATH"
        localedef -i "${locale%.*}" -f UTF-8 "$LOCPATH/$locale" >>"$program_log" 2>&1 || fail "localedef made no $locale"
    fi
    for word in "${runner[@]}"; do
        # Wine takes the display language from LC_MESSAGES. With all of lb_LU.UTF-8 it showed no window.
        if [[ $word == LC_ALL=* ]]; then
            localized+=(LC_ALL= LANG=C.UTF-8 "LC_MESSAGES=$locale")
        else
            localized+=("$word")
        fi
    done
    "${localized[@]}" "$@" >>"$program_log" 2>&1 &
    pids+=($!)
}

close_window() {
    local win
    win=$(wait_window "^$1" 5) || fail "$2 shows no window \"$1\" to close"
    kill "$(xdotool getwindowpid "$win")"
    _gone() { ! xdotool search --onlyvisible --name "^$1" >/dev/null 2>&1; }
    await 10 "$2 did not end" _gone "$1"
}
