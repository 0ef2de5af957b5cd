#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks an installed tree: every expected file, a desktop entry that starts the program in the folder holding
# its data file, manual pages that man shows, and a tree that desktop and AppStream tools accept.
#   usage: check-layout.sh TREE PREFIX DESKTOP_FILE DATA_DIR FILE...
#   TREE holds the tree as it would stand at /; PREFIX, DESKTOP_FILE, DATA_DIR and each FILE are absolute
#   paths of the installed system, below PREFIX.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
tree=$1
prefix=$2
desktop=$3
datadir=$4
shift 4

for file; do
    [ -f "$tree$file" ] || fail_later "not installed: $file"
done
[ -x "$tree$prefix/bin/tavrino" ] || fail_later "not executable: $prefix/bin/tavrino"

path=$(sed -n 's/^Path=//p' "$tree$desktop")
[ "$path" = "$datadir" ] || fail_later "desktop entry starts in '$path', not in $datadir"
[ -f "$tree$path/fless.txt" ] || fail_later "no fless.txt in the desktop entry's folder $path"
# The desktop finds the icon by its name in the icon theme, or by its path.
icon=$(sed -n 's/^Icon=//p' "$tree$desktop")
case $icon in
"") fail_later "the desktop entry names no icon" ;;
/*) [ -f "$tree$icon" ] || fail_later "the desktop entry's icon $icon is not installed" ;;
*)
    themed=$(find "$tree$prefix/share/icons/hicolor" -path "*/apps/$icon.*" \( -name '*.png' -o -name '*.svg' \) 2>/dev/null)
    [ -n "$themed" ] || fail_later "the desktop entry's icon $icon is not in the installed icon theme"
    ;;
esac

pages=0
for file; do
    case $file in
    */man/man*/*)
        pages=$((pages + 1))
        page=$tree$file
        [ -f "$page" ] || continue
        "$root/tests/resources/check-man.sh" "$page" || fail_later "man cannot show $file"
        # man finds it by name and section, as 'man 6 tavrino' would once installed.
        name=$(basename "$page" .gz)
        found=$(MANPATH=$(dirname "$(dirname "$page")") man -w "${name##*.}" "${name%.*}" 2>&1) || true
        [ "$(realpath -m "$found")" = "$(realpath -m "$page")" ] ||
            fail_later "man ${name##*.} ${name%.*} finds '$found', not $file"
        ;;
    esac
done
[ "$pages" -gt 0 ] || fail_later "no manual pages among the files"

desktop-file-validate "$tree$desktop" || fail_later "desktop-file-validate rejects $desktop"
appstreamcli validate-tree --no-net "$tree$prefix" || fail_later "appstreamcli rejects the tree at $prefix"

end_if_failed
