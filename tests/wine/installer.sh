#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Windows installer silently under Wine, for everyone and for the current user: its size and the
# program folder's, the folder it picks, exactly FILE... and the uninstaller in it, the uninstall key's values
# and types, the version resources, one Start-menu shortcut that starts the quiz where it finds fless.txt, a
# running quiz that stops installer and uninstaller before they change anything, an edited fless.txt that a
# repair and the uninstaller keep, and nothing else left behind.
#   installer.sh INSTALLER VERSION SHIPPED_FLESS FILE...   TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

installer=$1 version=$2 shipped=$3
shift 3
test_name=installer
. "$root/tests/wine/installer-support.sh"
. "$root/tests/wine/shortcut.sh"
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

# For everyone, without /D=: the 64-bit Program Files.
"${runner[@]}" "$installer" /S /AllUsers >"$program_log" 2>&1 || fail "the installer failed for everyone"
location="$(windows_env ProgramW6432)\\Tavrino"
folder=$(unix_path "$location")
[ -d "$folder" ] || fail "nothing in $location: $(find "$drive_c" -maxdepth 2 -iname 'program files*')"
expected=$(printf '%s\n' "$@" Uninstall.exe | sort)
installed=$(cd "$folder" && find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] || fail "the installer laid out:
$installed
and not:
$expected"
folder_size=$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
echo "installer: the installed folder is $folder_size bytes"
[ "$folder_size" -le $((30 * mib)) ] || fail "the installed folder is $folder_size bytes, more than 30 MiB"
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
QuietUninstallString|REG_SZ "$location\\Uninstall.exe" /S /AllUsers
NoModify|REG_DWORD 0x1
NoRepair|REG_DWORD 0x1
VALUES

# The size in KiB, each file's rounded to whole KiB.
estimated=$(reg_value "$hklm" EstimatedSize)
[[ $estimated == "REG_DWORD 0x"* ]] || fail "$hklm\\EstimatedSize is \"$estimated\", no DWORD"
files=$(find "$folder" -type f | wc -l)
off=$((${estimated#REG_DWORD } * 1024 - folder_size))
[ "${off#-}" -le $((files * 1024)) ] || fail "$hklm\\EstimatedSize is $estimated KiB for $folder_size bytes"

everyones_menu=$(unix_path "$(windows_env ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
shortcuts=$(find "$drive_c" -ipath '*/Start Menu/*' \( -iname '*tavrino*' -o -iname '*uninst*' \) | sort)
[ "$shortcuts" = "$everyones_menu/Tavrino.lnk" ] || fail "the Start menu holds:
$shortcuts
and not only $everyones_menu/Tavrino.lnk"

# A repair keeps an edited fless.txt and puts the shipped one beside it; the uninstaller keeps the edit alone.
printf 'Meng Ännerung\r\n' >>"$folder/fless.txt"
cp "$folder/fless.txt" "$work/edited.txt"
"${runner[@]}" "$installer" /S /AllUsers >>"$program_log" 2>&1 || fail "the repair failed"
cmp -s "$folder/fless.txt" "$work/edited.txt" || fail "the repair replaced the edited fless.txt"
cmp -s "$folder/fless.txt.new" "$shipped" || fail "the repair put no shipped fless.txt.new beside the edited one"
quiet_uninstall AllUsers
[ "$(cd "$folder" && find . -mindepth 1 -printf '%P\n')" = fless.txt ] ||
    fail "the uninstaller left in $location: $(cd "$folder" && find . -mindepth 1 -printf '%P ')"
cmp -s "$folder/fless.txt" "$work/edited.txt" || fail "the uninstaller changed the edited fless.txt"
[ ! -e "$everyones_menu/Tavrino.lnk" ] || fail "the uninstaller left the Start-menu shortcut"
rm -r "$folder"

# For the current user: below the user's own folders, in HKCU, with the user's own shortcut.
"${runner[@]}" "$installer" /S /CurrentUser >>"$program_log" 2>&1 || fail "the installer failed for the user"
location="$(windows_env LOCALAPPDATA)\\Programs\\Tavrino"
folder=$(unix_path "$location")
installed=$(cd "$folder" && find . -type f -printf '%P\n' | sort) || fail "nothing in $location"
[ "$installed" = "$expected" ] || fail "the installer laid out for the user:
$installed"
[ "$(reg_value "$(key CurrentUser)" InstallLocation)" = "REG_SZ $location" ] ||
    fail "no InstallLocation $location in $(key CurrentUser)"
[ -z "$(reg_value "$hklm" DisplayName)" ] || fail "the install for the user wrote $hklm"
users_menu=$(unix_path "$(windows_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
[ -f "$users_menu/Tavrino.lnk" ] || fail "no shortcut in the user's Start menu $users_menu"
start_from_shortcut "$users_menu/Tavrino.lnk"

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

quiet_uninstall CurrentUser
left=$(find "$drive_c" -ipath '*tavrino*')
[ -z "$left" ] || fail "the uninstaller left: $left"
echo "installer: passed"
