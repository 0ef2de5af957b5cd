# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests of the installer and the MSI after they set `root` and `test_name`; brings in
# lib-display-test.sh and gives them:
#   runner                 the command that runs Windows programs (TAVRINO_RUNNER)
#   drive_c                the Wine prefix's C: drive
#   unix_path WINDOWS_PATH prints where a C: path lies on this machine
#   windows_env NAME       prints a Windows environment variable of the prefix's user
#   key MODE               prints the uninstall key of AllUsers (HKLM) or CurrentUser (HKCU)
#   reg_value KEY NAME     prints the type and the data of a registry value, or nothing
#   quiet_uninstall MODE [COMMAND...]
#                          runs the entry's QuietUninstallString, then COMMAND if given, and waits until the
#                          uninstaller has finished, its file removed by the cleanup it leaves behind
#   snapshot DIR           prints every file below DIR with its size and time
#   left_behind            prints, sorted, what lies on the C: drive with "tavrino" in its path below the drive,
#                          which the prefix's own place (in the build folder, in a checkout that may be called so)
#                          is not; the users' temporary folders, where the tests running beside this one keep
#                          their scratch files, are left out
#   traced CHANNELS COMMAND...
#                          runs the Windows COMMAND with Wine's trace of CHANNELS on standard error
#   rights_granted LOG WINDOWS_FOLDER
#                          fails unless the security calls that LOG traced gave BUILTIN\Users the right to change
#                          WINDOWS_FOLDER and all it holds, keeping the rights it inherits
#   shortcut_starts LNK TARGET ARGUMENTS FOLDER
#                          fails unless shortcut LNK (a Windows path) starts TARGET with ARGUMENTS in FOLDER, as the
#                          shell reads it with $shortcut_probe
#   in_language LOCALE COMMAND [ARGUMENT...]
#                          starts the Windows COMMAND in the background in LOCALE's display language (C.UTF-8:
#                          English), with its output in program_log
#   close_window TITLE WHAT ends the program whose window's title begins with TITLE and waits until it is gone
read -ra runner <<<"${TAVRINO_RUNNER:?}"
. "$root/tests/support/lib-display-test.sh"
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

# The command runs the uninstaller in place, which cannot delete its own file: a hidden command it starts does,
# trying for half a minute after it ends, which is what the wait for the file allows for, and more.
quiet_uninstall() {
    local mode=$1 command
    shift
    command=$(reg_value "$(key "$mode")" QuietUninstallString)
    command=${command#REG_SZ }
    [ -n "$command" ] || fail "no QuietUninstallString in $(key "$mode")"
    local exe=${command#\"}
    exe=${exe%%\"*}
    read -ra arguments <<<"${command##*\"}"
    "${runner[@]}" "$exe" "${arguments[@]}" >>"$program_log" 2>&1 || fail "$command failed"
    "$@"
    uninstalled() { ! reg_value "$(key "$1")" DisplayName | grep -q .; }
    await 30 "$command did not remove $(key "$mode")" uninstalled "$mode"
    await 60 "$command left $exe" test ! -e "$(unix_path "$exe")"
}

snapshot() { (cd "$1" && find . -printf '%P %s %T@\n' | sort); }

left_behind() {
    (cd "$drive_c" && find . -ipath './users/*/Temp' -prune -o -ipath '*tavrino*' -printf '%P\n' | sort)
}

traced() {
    local channels=$1 word command=()
    shift
    for word in "${runner[@]}"; do
        if [[ $word == WINEDEBUG=* ]]; then command+=("WINEDEBUG=-all,$channels"); else command+=("$word"); fi
    done
    "${command[@]}" "$@"
}

# Wine neither keeps nor enforces rights on files: a probe reading them back gets rights made up from the Unix
# mode, so the calls themselves are what can be seen of them.
rights_granted() {
    local log=$1 folder=${2//\\/\\\\} entry
    grep -q 'ConvertStringSidToSidW L"S-1-5-32-545"' "$log" || fail "the installer named no BUILTIN\\Users (S-1-5-32-545)"
    # Each entry's access, mode (1 grants), inheritance (3: files and subfolders), trustee form (0: a SID) and type
    # (5: a well-known group).
    entry=$(awk '/SetEntriesInAclW \[0\]:/ { entry = 1; next }
        entry && $1 ~ /^(grfAccessPermissions|grfAccessMode|grfInheritance|TrusteeForm|Trustee.TrusteeType)$/ {
            printf "%s=%s ", $1, $3 }
        entry && $1 == "Trustee.TrusteeType" { entry = 0; print "" }' "$log")
    [ "$entry" = "grfAccessPermissions=0x1301bf grfAccessMode=1 grfInheritance=0x3 TrusteeForm=0 Trustee.TrusteeType=5 " ] ||
        fail "the installer's access entries are not Users' right to change, inherited: $entry"
    # DACL_SECURITY_INFORMATION with UNPROTECTED_DACL_SECURITY_INFORMATION (536870916), so the inherited rights stay,
    # and an access list.
    grep -F "SetNamedSecurityInfoW L\"$folder\" 1 536870916 " "$log" | awk '$(NF - 1) !~ /^0+$/ { found = 1 } END { exit !found }' ||
        fail "the installer set no rights on $2: $(grep SetNamedSecurityInfoW "$log")"
}

shortcut_starts() {
    local actual
    actual=$("${runner[@]}" "${shortcut_probe:?}" "$1" 2>&1 | tr -d '\r') || fail "$1 cannot be read: $actual"
    [ "$actual" = "$(printf '%s\n%s\n%s' "$2" "$3" "$4")" ] || fail "$1 starts:
$actual
and not:
$2
$3
$4"
}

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
