#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Upgrades under Wine between two installers made from the build's script, an older one that ships another
# fless.txt and the build's version, which knows that copy as shipped: in place, an edited fless.txt stays and
# the new one goes beside it, an unedited one is replaced; into another folder, the older installation goes and an
# edited fless.txt of the user's goes with the program; an older installer refuses to go over the newer one; an
# edited fless.txt in the program folder for everyone, where release 1.0.0 kept it, moves into the data folder, or
# stays beside an edited one there. Each time one uninstaller and one uninstall entry remain, of the newer version.
#   upgrade.sh NSI VERSION SHIPPED_FLESS     TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

nsi=$1 version=$2 shipped=$3
test_name=upgrade
. "$root/tests/wine/lib-installer-support.sh"

# Uncompressed, which makes them in seconds.
mkdir "$work/shipped"
sed '1s/^/Ä/' "$shipped" >"$work/shipped/0.9.0.txt"
make_installer() {
    makensis -V1 -WX -X'SetCompress off' "-DOUTFILE=$work/$1.exe" "${@:2}" "$nsi" >>"$work/makensis.log" 2>&1 ||
        fail "makensis failed: $(tail -n 20 "$work/makensis.log")"
}
make_installer old -DVERSION=0.9.0 "-DFLESS=$work/shipped/0.9.0.txt"
make_installer new "-DSHIPPED=$work/shipped"

# install NAME ARGUMENT...: the arguments as a Windows command line writes them, so a /D= folder with a blank stays
# whole, as the installer reads it, unquoted.
install() {
    local words
    read -ra words <<<"${*:2}"
    "${runner[@]}" "$work/$1.exe" /S "${words[@]}" >>"$program_log" 2>&1 || fail "installing $* failed"
}
# One entry, of VERSION, for MODE, none for the other mode, and one uninstaller on the C: drive, in LOCATION.
one_installation() {
    local mode=$1 other=$2 location=$3
    [ "$(reg_value "$(key "$mode")" DisplayVersion)" = "REG_SZ $version" ] ||
        fail "$(key "$mode") holds the version $(reg_value "$(key "$mode")" DisplayVersion), not $version"
    [ -z "$(reg_value "$(key "$other")" DisplayName)" ] || fail "an entry in $(key "$other") as well"
    [ "$(reg_value "$(key "$mode")" InstallLocation)" = "REG_SZ $location" ] ||
        fail "the entry names $(reg_value "$(key "$mode")" InstallLocation), not $location"
    local uninstallers
    uninstallers=$(left_behind | grep -i '/Uninstall\.exe$' || true)
    [ "$drive_c/$uninstallers" = "$(unix_path "$location")/Uninstall.exe" ] || fail "the uninstallers on C: are:
$uninstallers"
    strings -e l "$(unix_path "$location")/Uninstall.exe" | grep -qx "$version" ||
        fail "the uninstaller is not of version $version"
}
# keeps EDITED FOLDER: FOLDER holds the edited fless.txt, and the shipped one beside it as fless.txt.new.
keeps() {
    cmp -s "$2/fless.txt" "$1" || fail "the upgrade did not keep the edited fless.txt in $2"
    cmp -s "$2/fless.txt.new" "$shipped" || fail "the upgrade put no new fless.txt.new beside the edited one in $2"
}

# In place, for the user, over an edited fless.txt.
install old /CurrentUser
location="$(windows_env LOCALAPPDATA)\\Programs\\Tavrino"
folder=$(unix_path "$location")
cmp -s "$folder/fless.txt" "$work/shipped/0.9.0.txt" || fail "the older installer did not put its fless.txt in place"
printf 'Meng Ännerung\r\n' >>"$folder/fless.txt"
cp "$folder/fless.txt" "$work/edited.txt"
install new
one_installation CurrentUser AllUsers "$location"
keeps "$work/edited.txt" "$folder"

# Moved into another folder, the edited fless.txt goes with it; the installer's own copy goes beside it again.
moved='C:\Spill\Meng Tavrino'
install new /CurrentUser "/D=$moved"
one_installation CurrentUser AllUsers "$moved"
[ ! -e "$folder" ] || fail "moving the installation left $location: $(find "$folder")"
keeps "$work/edited.txt" "$(unix_path "$moved")"

# An older installer stops with 2 and changes nothing.
before=$(snapshot "$drive_c/Spill")
status=0
"${runner[@]}" "$work/old.exe" /S /CurrentUser >>"$program_log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "the older installer over the newer one exited with $status, not 2"
[ "$(snapshot "$drive_c/Spill")" = "$before" ] || fail "the older installer changed the newer installation"
one_installation CurrentUser AllUsers "$moved"
quiet_uninstall CurrentUser
rm -r "$drive_c/Spill"

# For everyone: an unedited copy that an older release shipped is replaced.
install old /AllUsers
location="$(windows_env ProgramW6432)\\Tavrino"
folder=$(unix_path "$location")
data=$(unix_path "$(windows_env ProgramData)\\Tavrino")
install new /AllUsers
one_installation AllUsers CurrentUser "$location"
cmp -s "$data/fless.txt" "$shipped" || fail "the upgrade kept the older release's unedited fless.txt"
[ ! -e "$data/fless.txt.new" ] || fail "the upgrade put a fless.txt.new beside an unedited fless.txt"

# Release 1.0.0 kept fless.txt in the program folder: an edited one there moves into the data folder.
mv "$data/fless.txt" "$folder/fless.txt"
printf 'Meng Ännerung\r\n' >>"$folder/fless.txt"
cp "$folder/fless.txt" "$work/edited.txt"
install new /AllUsers
keeps "$work/edited.txt" "$data"
[ ! -e "$folder/fless.txt" ] || fail "the upgrade left the edited fless.txt in the program folder"
# With an edited one in the data folder already, both stay, and so they do through the uninstall.
printf 'Aner Ännerung\r\n' >"$folder/fless.txt"
cp "$folder/fless.txt" "$work/other.txt"
install new /AllUsers
keeps "$work/edited.txt" "$data"
cmp -s "$folder/fless.txt" "$work/other.txt" || fail "the upgrade did not keep the second edited fless.txt"

# Moved, the installation for everyone keeps its data folder.
moved='C:\Spill\Tavrino'
install new /AllUsers "/D=$moved"
one_installation AllUsers CurrentUser "$moved"
keeps "$work/edited.txt" "$data"
[ "$(cd "$folder" && find . -mindepth 1 -printf '%P\n')" = fless.txt ] ||
    fail "moving the installation left in $location: $(find "$folder")"
cmp -s "$folder/fless.txt" "$work/other.txt" || fail "moving the installation changed the edited fless.txt it left"
quiet_uninstall AllUsers
[ "$(cd "$data" && find . -mindepth 1 -printf '%P\n')" = fless.txt ] || fail "the uninstaller left in $data: $(find "$data")"
cmp -s "$data/fless.txt" "$work/edited.txt" || fail "the uninstaller changed the edited fless.txt"
rm -r "$data" "$folder"
left=$(left_behind)
[ -z "$left" ] || fail "the uninstaller left: $left"
echo "upgrade: passed"
