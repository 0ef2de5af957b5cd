#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Windows installer silently under Wine, for everyone and for the current user: its size and the
# program folder's, the folder it picks, exactly FILE... and the uninstaller in it, fless.txt in the data folder
# (for everyone the machine's, with the right for every user to change it; for the user the program folder), the
# uninstall key's values and types, the version resources, the three Start-menu shortcuts (the quiz, Notepad on
# fless.txt, fless-check) starting in the data folder, the quiz started from its shortcut reading that fless.txt,
# a running quiz that stops installer and uninstaller (its quiet command too) before they change anything, an
# installation of the other mode that stops the installer, an edited fless.txt that a repair and the uninstaller
# keep, an uninstaller's file still held after it ended that goes once let go, and nothing else left behind.
#   installer.sh INSTALLER VERSION SHIPPED_FLESS SHORTCUT_PROBE FILE_HOLDER FILE...
#       TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

installer=$1 version=$2 shipped=$3 shortcut_probe=$4 file_holder=$5
shift 5
test_name=installer
. "$root/tests/wine/lib-installer-support.sh"
. "$root/tests/wine/lib-shortcut.sh"
mib=$((1024 * 1024))

[ -f "$installer" ] || fail "no installer $installer"
size=$(stat -c %s "$installer")
echo "installer: $installer is $size bytes"
[ "$size" -le $((10 * mib)) ] || fail "the installer is $size bytes, more than 10 MiB"

# The version block's texts are UTF-16: each name is followed by its value.
version_resource() {
    local texts pair name value
    texts=$(strings -e l "$1")
    for pair in "FileVersion $version" "ProductVersion $version" "ProductName Tavrino" \
        "CompanyName The Tavrino developers"; do
        name=${pair%% *} value=${pair#* }
        printf '%s\n' "$texts" | grep -A 1 -x "$name" | tail -n 1 | grep -qx "$value" ||
            fail "no $name \"$value\" in the version resource of $1"
    done
}
version_resource "$installer"

# laid_out FOLDER FILE...: FOLDER holds exactly FILE...
laid_out() {
    local folder=$1 expected installed
    shift
    expected=$(printf '%s\n' "$@" | sort)
    installed=$(cd "$folder" && find . -type f -printf '%P\n' | sort) || fail "no folder $folder"
    [ "$installed" = "$expected" ] || fail "$folder holds:
$installed
and not:
$expected"
}
# menu_holds MENU LOCATION DATA: the Start-menu folder MENU (a Windows path) holds the three shortcuts, in the
# display language of the test (English), and nothing else of Tavrino's, each starting in DATA.
menu_holds() {
    local menu=$1 location=$2 data=$3 shortcuts
    shortcuts=$(find "$drive_c" -ipath '*/Start Menu/*' \( -iname '*tavrino*' -o -iname '*uninst*' \) | sort)
    [ "$shortcuts" = "$(printf '%s\n' "$(unix_path "$menu")"/{"Tavrino – check fless.txt","Tavrino – edit fless.txt",Tavrino}.lnk)" ] ||
        fail "the Start menu holds:
$shortcuts"
    shortcut_starts "$menu\\Tavrino.lnk" "$location\\tavrino.exe" "" "$data"
    shortcut_starts "$menu\\Tavrino – edit fless.txt.lnk" "$(windows_env SystemRoot)\\system32\\notepad.exe" \
        "\"$data\\fless.txt\"" "$data"
    shortcut_starts "$menu\\Tavrino – check fless.txt.lnk" "$location\\fless-check.exe" "" "$data"
}

# For everyone, without /D=: the 64-bit Program Files, and fless.txt in %ProgramData%\Tavrino.
traced trace+advapi,trace+security "$installer" /S /AllUsers >"$program_log" 2>"$work/security.log" ||
    fail "the installer failed for everyone"
location="$(windows_env ProgramW6432)\\Tavrino"
folder=$(unix_path "$location")
[ -d "$folder" ] || fail "nothing in $location: $(find "$drive_c" -maxdepth 2 -iname 'program files*')"
laid_out "$folder" "$@" Uninstall.exe
data="$(windows_env ProgramData)\\Tavrino"
data_folder=$(unix_path "$data")
laid_out "$data_folder" fless.txt
cmp -s "$data_folder/fless.txt" "$shipped" || fail "the installer put no shipped fless.txt in $data"
rights_granted "$work/security.log" "$data"
folder_size=$(find "$folder" "$data_folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
echo "installer: the installed folders hold $folder_size bytes"
[ "$folder_size" -le $((30 * mib)) ] || fail "the installed folders hold $folder_size bytes, more than 30 MiB"
version_resource "$folder/Uninstall.exe"

hklm=$(key AllUsers)
while IFS='|' read -r name value; do
    actual=$(reg_value "$hklm" "$name")
    [ "$actual" = "$value" ] || fail "$hklm\\$name is \"$actual\", not \"$value\""
done <<VALUES
DisplayName|REG_SZ Tavrino
DisplayVersion|REG_SZ $version
Publisher|REG_SZ The Tavrino developers
DisplayIcon|REG_SZ $location\\tavrino.exe,0
InstallLocation|REG_SZ $location
UninstallString|REG_SZ "$location\\Uninstall.exe" /AllUsers
QuietUninstallString|REG_SZ "$location\\Uninstall.exe" /S /AllUsers _?=$location
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
VALUES

# The size in KiB, each file's rounded to whole KiB.
estimated=$(reg_value "$hklm" EstimatedSize)
[[ $estimated == "REG_DWORD 0x"* ]] || fail "$hklm\\EstimatedSize is \"$estimated\", no DWORD"
program_size=$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
files=$(find "$folder" -type f | wc -l)
off=$((${estimated#REG_DWORD } * 1024 - program_size))
[ "${off#-}" -le $((files * 1024)) ] || fail "$hklm\\EstimatedSize is $estimated KiB for $program_size bytes"

everyones_menu="$(windows_env ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
menu_holds "$everyones_menu" "$location" "$data"

# Edited as a teacher would, in the data folder, which alone holds a fless.txt: the quiz's window, not the report of
# a missing file, shows that the shortcut started it there.
printf 'Meng Ännerung\r\n' >>"$data_folder/fless.txt"
cp "$data_folder/fless.txt" "$work/edited.txt"
start_from_shortcut "$(unix_path "$everyones_menu")/Tavrino.lnk"
# While the quiz runs, the uninstaller's quiet command stops with an error and changes nothing.
before=$(snapshot "$folder")
command=$(reg_value "$hklm" QuietUninstallString)
command=${command#REG_SZ }
read -ra arguments <<<"${command##*\"}"
"${runner[@]}" "$location\\Uninstall.exe" "${arguments[@]}" >>"$program_log" 2>&1 &&
    fail "$command went on under a running quiz"
[ "$(snapshot "$folder")" = "$before" ] || fail "the folder changed under a running quiz:
$(diff <(echo "$before") <(snapshot "$folder"))"
[ "$(reg_value "$hklm" DisplayName)" = "REG_SZ Tavrino" ] || fail "$command removed $hklm under a running quiz"
close_quiz

# Another mode's installation stops the installer before any change.
"${runner[@]}" "$installer" /S /CurrentUser >>"$program_log" 2>&1 && fail "the installer for the user went on over one for everyone"
[ -z "$(reg_value "$(key CurrentUser)" DisplayName)" ] || fail "the refused install wrote $(key CurrentUser)"
[ ! -e "$(unix_path "$(windows_env LOCALAPPDATA)\\Programs\\Tavrino")" ] || fail "the refused install laid out a folder"

# Whatever differs from a shipped copy by a byte is an edit: a repair keeps it and puts the shipped one beside it.
while IFS='|' read -r form make; do
    eval "$make" >"$data_folder/fless.txt"
    cp "$data_folder/fless.txt" "$work/form.txt"
    "${runner[@]}" "$installer" /S /AllUsers >>"$program_log" 2>&1 || fail "the repair over $form failed"
    cmp -s "$data_folder/fless.txt" "$work/form.txt" || fail "the repair replaced $form"
    cmp -s "$data_folder/fless.txt.new" "$shipped" || fail "the repair put no shipped fless.txt.new beside $form"
done <<'FORMS'
an empty fless.txt|true
a fless.txt cut short|head -c 300 "$shipped"
a fless.txt one byte short|head -c -1 "$shipped"
a fless.txt with lines added at its end|cat "$shipped"; printf 'Meng Ännerung\r\n'
FORMS
# A repair keeps the edited fless.txt and puts the shipped one beside it; the uninstaller keeps the edit alone.
cp "$work/edited.txt" "$data_folder/fless.txt"
"${runner[@]}" "$installer" /S /AllUsers >>"$program_log" 2>&1 || fail "the repair failed"
cmp -s "$data_folder/fless.txt" "$work/edited.txt" || fail "the repair replaced the edited fless.txt"
cmp -s "$data_folder/fless.txt.new" "$shipped" || fail "the repair put no shipped fless.txt.new beside the edited one"
quiet_uninstall AllUsers
[ ! -e "$folder" ] || fail "the uninstaller left in $location: $(cd "$folder" && find . -mindepth 1 -printf '%P ')"
laid_out "$data_folder" fless.txt
cmp -s "$data_folder/fless.txt" "$work/edited.txt" || fail "the uninstaller changed the edited fless.txt"
[ -z "$(find "$drive_c" -ipath '*/Start Menu/*' -iname '*tavrino*')" ] || fail "the uninstaller left a Start-menu shortcut"
rm -r "$data_folder"

# For the current user: below the user's own folders, fless.txt beside the program, in HKCU, with the user's own
# shortcuts.
"${runner[@]}" "$installer" /S /CurrentUser >>"$program_log" 2>&1 || fail "the installer failed for the user"
location="$(windows_env LOCALAPPDATA)\\Programs\\Tavrino"
folder=$(unix_path "$location")
laid_out "$folder" "$@" Uninstall.exe fless.txt
[ "$(reg_value "$(key CurrentUser)" InstallLocation)" = "REG_SZ $location" ] ||
    fail "no InstallLocation $location in $(key CurrentUser)"
[ -z "$(reg_value "$hklm" DisplayName)" ] || fail "the install for the user wrote $hklm"
users_menu="$(windows_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
menu_holds "$users_menu" "$location" "$location"
"${runner[@]}" "$installer" /S /AllUsers >>"$program_log" 2>&1 && fail "the installer for everyone went on over one for the user"
[ -z "$(reg_value "$hklm" DisplayName)" ] || fail "the refused install wrote $hklm"
[ ! -e "$(unix_path "$(windows_env ProgramW6432)\\Tavrino")" ] || fail "the refused install laid out a folder"
start_from_shortcut "$(unix_path "$users_menu")/Tavrino.lnk"

# While the quiz runs from the folder, both stop silently with an error and change nothing.
before=$(snapshot "$folder")
"${runner[@]}" "$installer" /S /CurrentUser >>"$program_log" 2>&1 &&
    fail "the installer went on over a running quiz"
"${runner[@]}" "$folder/Uninstall.exe" /S /CurrentUser "_?=$location" >>"$program_log" 2>&1 &&
    fail "the uninstaller went on under a running quiz"
[ "$(snapshot "$folder")" = "$before" ] || fail "the folder changed under a running quiz:
$(diff <(echo "$before") <(snapshot "$folder"))"
[ "$(reg_value "$(key CurrentUser)" DisplayName)" = "REG_SZ Tavrino" ] ||
    fail "the uninstaller removed $(key CurrentUser) under a running quiz"
close_quiz

# Something may still hold the uninstaller's file for a while after it ends (its process, slow to end on a busy
# machine, or a virus scanner): the cleanup keeps trying until it is let go.
# It holds the file until its input ends, which comes once $work/let-go is there.
until [ -e "$work/let-go" ]; do sleep 0.2; done |
    "${runner[@]}" "$file_holder" "$location\\Uninstall.exe" read read >"$work/holder.out" 2>&1 &
holder=$!
await 20 "the file holder did not open Uninstall.exe: $(cat "$work/holder.out")" grep -q '^held' "$work/holder.out"
let_go() {
    sleep 3
    touch "$work/let-go"
    wait "$holder" || fail "the file holder failed: $(cat "$work/holder.out")"
}
quiet_uninstall CurrentUser let_go
left=$(left_behind)
[ -z "$left" ] || fail "the uninstaller left: $left"
echo "installer: passed"
