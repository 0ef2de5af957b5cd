#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes the MSI, and from it one of a lower version, and under Wine installs the lower one silently, upgrades it
# to the built one and uninstalls that, twice: once with the shipped fless.txt, which goes with the rest, and once
# with fless.txt edited in between, which every step keeps, the upgrade putting the shipped copy beside it as
# fless.txt.new, and a rebuild of the same version replacing the built one in the first; then installs and
# uninstalls the built one where the edited fless.txt was left. Each install lays
# out exactly FILE... under Program Files with one Programs-and-Features entry, and the Start-menu shortcut starts
# the quiz in that folder.
#   msi.sh BUILD_DIR VERSION SHIPPED_FLESS FILE...     TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build=$1 version=$2 shipped=$3
msi=tavrino-$version-win64.msi
shift 3
test_name=msi
. "$root/tests/wine/installer-support.sh"
. "$root/tests/wine/shortcut.sh"

started=$SECONDS
cmake --build "$build" --target tavrino_msi >"$work/msi.log" 2>&1 ||
    fail "the tavrino_msi target failed: $(tail -n 20 "$work/msi.log")"
[ -f "$build/$msi" ] || fail "the tavrino_msi target made no $msi in $build"
echo "msi: made $msi ($(du -k "$build/$msi" | cut -f1) KiB) in $((SECONDS - started)) s"
# derive VERSION FILE: the built package as FILE, of VERSION, under a product code and package code of its own.
derive() {
    cp "$build/$msi" "$2"
    # msibuild writes the tables it rewrites into folders of the current one.
    (cd "$work" && msibuild "$2" -q "UPDATE \`Property\` SET \`Value\` = '$1' WHERE \`Property\` = 'ProductVersion'" \
        -q "UPDATE \`Property\` SET \`Value\` = '{$(cat /proc/sys/kernel/random/uuid)}'
            WHERE \`Property\` = 'ProductCode'" \
        -s Tavrino "The Tavrino developers" "x64;1134" "{$(cat /proc/sys/kernel/random/uuid)}") ||
        fail "msibuild could not make $2"
}
lower=$work/tavrino-0.9.0-win64.msi
derive 0.9.0 "$lower"
# A rebuild of the same version.
rebuilt=$work/rebuilt/$msi
mkdir "$work/rebuilt"
derive "$version" "$rebuilt"

folder="$drive_c/Program Files/Tavrino"
# msiexec /i|/x FILE: silently, FILE by its Windows name (Wine shows the root as Z:).
msiexec() { "${runner[@]}" msiexec "$1" "Z:${2//\//\\}" /qn >>"$program_log" 2>&1; }
# The keys of the Programs-and-Features entries of MSIs named Tavrino (an MSI's key is its product code).
keys() {
    local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' sub
    "${runner[@]}" reg query "$key" 2>/dev/null | tr -d '\r' | { grep -i '^HKEY.*[{][0-9A-F-]*}$' || true; } |
        while read -r sub; do
            if [ "$(reg_value "$sub" DisplayName)" = "REG_SZ Tavrino" ]; then
                echo "$sub"
            fi
        done
}
# Their versions, one a line.
entries() {
    local sub
    keys | while read -r sub; do
        reg_value "$sub" DisplayVersion | sed -n 's/^REG_SZ //p'
    done
}
# Removes what this test leaves, an edited fless.txt, and what a run that failed half way left installed, so the
# NSIS installer's test, on the same Wine prefix, finds nothing of it.
leave_nothing() {
    keys | while read -r sub; do "${runner[@]}" msiexec /x "${sub##*\\}" /qn; done
    rm -rf "$folder"
}
leave_nothing
trap 'leave_nothing; cleanup' EXIT
# installed VERSION FILE...: the folder holds exactly FILE..., fless.txt among them, with one entry, of VERSION.
installed() {
    local version=$1 expected actual
    shift
    expected=$(printf '%s\n' "$@" | sort)
    actual=$(cd "$folder" && find . -type f -printf '%P\n' | sort)
    [ "$actual" = "$expected" ] || fail "the folder holds:
$actual
and not:
$expected"
    [ "$(entries)" = "$version" ] || fail "Programs and Features lists \"$(entries)\", not one Tavrino $version"
    [ -n "$(find "$drive_c" -path '*/Start Menu/Programs/Tavrino.lnk')" ] || fail "no Start-menu shortcut"
}
edit=$'Sauer\nErnz\n'
edited() { [ "$(cat "$folder/fless.txt"; echo .)" = "$edit." ]; }
# only_edited_left WHAT: the folder holds the edited fless.txt alone, and no other trace of Tavrino is left.
only_edited_left() {
    local left
    left=$(find "$drive_c" -ipath '*tavrino*' -printf '%P\n')
    [ "$left" = "Program Files/Tavrino
Program Files/Tavrino/fless.txt" ] || fail "$1 left not the edited fless.txt alone: $left"
    edited || fail "$1 changed the edited fless.txt"
}

for round in shipped edited; do
    msiexec /i "$lower" || fail "$round: the install of 0.9.0 failed"
    installed 0.9.0 "$@"
    cmp -s "$folder/fless.txt" "$shipped" || fail "$round: the install put no shipped fless.txt in place"
    beside=()
    if [ "$round" = edited ]; then
        printf '%s' "$edit" >"$folder/fless.txt"
        beside=(fless.txt.new)
    fi
    msiexec /i "$build/$msi" || fail "$round: the upgrade failed"
    current=$build/$msi
    installed "$version" "$@" "${beside[@]}"
    if [ "$round" = edited ]; then
        edited || fail "the upgrade did not keep the edited fless.txt"
        cmp -s "$folder/fless.txt.new" "$shipped" || fail "the upgrade put no shipped copy beside as fless.txt.new"
    else
        cmp -s "$folder/fless.txt" "$shipped" || fail "the upgrade lost the shipped fless.txt"
        # Started from its shortcut, the quiz finds fless.txt in its folder: its window comes, not the report.
        start_from_shortcut "$(find "$drive_c" -path '*/Start Menu/Programs/Tavrino.lnk' | head -n 1)"
        close_quiz
        # A rebuild of the same version replaces it, rather than going beside it.
        msiexec /i "$rebuilt" || fail "the install of a rebuild failed"
        installed "$version" "$@"
        cmp -s "$folder/fless.txt" "$shipped" || fail "the rebuild lost the shipped fless.txt"
        current=$rebuilt
    fi

    msiexec /x "$current" || fail "$round: the uninstall failed"
    [ -z "$(entries)" ] || fail "$round: the uninstall left the Programs-and-Features entry $(entries)"
    if [ "$round" = edited ]; then
        only_edited_left "the uninstall"
    else
        left=$(find "$drive_c" -ipath '*tavrino*' -printf '%P\n')
        [ -z "$left" ] || fail "the uninstall left: $left"
    fi
done
# A fresh install where an edited fless.txt is.
msiexec /i "$build/$msi" || fail "the install over the edited fless.txt failed"
installed "$version" "$@" fless.txt.new
edited || fail "the install replaced the edited fless.txt"
msiexec /x "$build/$msi" || fail "the last uninstall failed"
only_edited_left "the last uninstall"
echo "msi: passed in $((SECONDS - started)) s"
