#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Upgrades under Wine between two installers made from the build's script, an older one that ships another
# fless.txt and the build's version, which knows that copy as shipped: in place, an edited fless.txt stays and
# the new one goes beside it, an unedited one is replaced; into another folder, the older installation goes.
# Each time one uninstaller and one uninstall entry remain, of the newer version.
#   upgrade.sh NSI VERSION SHIPPED_FLESS     TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

nsi=$1 version=$2 shipped=$3
test_name=upgrade
. "$root/tests/wine/installer-support.sh"

# Uncompressed, which makes them in seconds.
mkdir "$work/shipped"
sed '1s/^/Ä/' "$shipped" >"$work/shipped/0.9.0.txt"
make_installer() {
    makensis -V1 -WX -X'SetCompress off' "-DOUTFILE=$work/$1.exe" "${@:2}" "$nsi" >>"$work/makensis.log" 2>&1 ||
        fail "makensis failed: $(tail -n 20 "$work/makensis.log")"
}
make_installer old -DVERSION=0.9.0 "-DFLESS=$work/shipped/0.9.0.txt"
make_installer new "-DSHIPPED=$work/shipped"

install() { "${runner[@]}" "$work/$1.exe" /S "${@:2}" >>"$program_log" 2>&1 || fail "installing $* failed"; }
# One entry, of VERSION, for MODE, none for the other mode, and one uninstaller on the C: drive, in LOCATION.
one_installation() {
    local mode=$1 other=$2 location=$3
    [ "$(reg_value "$(key "$mode")" DisplayVersion)" = "REG_SZ $version" ] ||
        fail "$(key "$mode") holds the version $(reg_value "$(key "$mode")" DisplayVersion), not $version"
    [ -z "$(reg_value "$(key "$other")" DisplayName)" ] || fail "an entry in $(key "$other") as well"
    [ "$(reg_value "$(key "$mode")" InstallLocation)" = "REG_SZ $location" ] ||
        fail "the entry names $(reg_value "$(key "$mode")" InstallLocation), not $location"
    local uninstallers
    uninstallers=$(find "$drive_c" -iname 'Uninstall.exe' -ipath '*tavrino*')
    [ "$uninstallers" = "$(unix_path "$location")/Uninstall.exe" ] || fail "the uninstallers on C: are:
$uninstallers"
    strings -e l "$(unix_path "$location")/Uninstall.exe" | grep -qx "$version" ||
        fail "the uninstaller is not of version $version"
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
cmp -s "$folder/fless.txt" "$work/edited.txt" || fail "the upgrade replaced the edited fless.txt"
cmp -s "$folder/fless.txt.new" "$shipped" || fail "the upgrade put no new fless.txt.new beside the edited one"
quiet_uninstall CurrentUser
rm -r "$folder"

# For everyone: an unedited copy that an older release shipped is replaced; then the installation moves.
install old /AllUsers
location="$(windows_env ProgramW6432)\\Tavrino"
folder=$(unix_path "$location")
install new /AllUsers
one_installation AllUsers CurrentUser "$location"
cmp -s "$folder/fless.txt" "$shipped" || fail "the upgrade kept the older release's unedited fless.txt"
[ ! -e "$folder/fless.txt.new" ] || fail "the upgrade put a fless.txt.new beside an unedited fless.txt"
moved='C:\Spill\Tavrino'
install new /AllUsers "/D=$moved"
one_installation AllUsers CurrentUser "$moved"
[ ! -e "$folder" ] || fail "moving the installation left $location: $(find "$folder")"
quiet_uninstall AllUsers
left=$(find "$drive_c" -ipath '*tavrino*')
[ -z "$left" ] || fail "the uninstaller left: $left"
echo "upgrade: passed"
