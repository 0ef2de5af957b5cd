#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks an installed tree: every expected file, a desktop entry that starts the program in the folder holding
# its data file, manual pages that man shows, and a tree that desktop and AppStream tools accept.
#   usage: check-layout.sh ROOT PREFIX DESKTOP_FILE DATA_DIR FILE...
#   ROOT holds the tree as it would stand at /; PREFIX, DESKTOP_FILE, DATA_DIR and each FILE are absolute
#   paths of the installed system, below PREFIX.
set -eu
root=$1
prefix=$2
desktop=$3
datadir=$4
shift 4

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for file; do
    [ -f "$root$file" ] || fail "not installed: $file"
done
[ -x "$root$prefix/bin/tavrino" ] || fail "not executable: $prefix/bin/tavrino"

path=$(sed -n 's/^Path=//p' "$root$desktop")
[ "$path" = "$datadir" ] || fail "desktop entry starts in '$path', not in $datadir"
[ -f "$root$path/fless.txt" ] || fail "no fless.txt in the desktop entry's folder $path"
# The desktop finds the icon by its name in the icon theme, or by its path.
icon=$(sed -n 's/^Icon=//p' "$root$desktop")
case $icon in
"") fail "the desktop entry names no icon" ;;
/*) [ -f "$root$icon" ] || fail "the desktop entry's icon $icon is not installed" ;;
*)
    themed=$(find "$root$prefix/share/icons/hicolor" -path "*/apps/$icon.*" \( -name '*.png' -o -name '*.svg' \) 2>/dev/null)
    [ -n "$themed" ] || fail "the desktop entry's icon $icon is not in the installed icon theme"
    ;;
esac

pages=0
for file; do
    case $file in
    */man/man*/*)
        pages=$((pages + 1))
        page=$root$file
        [ -f "$page" ] || continue
        "$(dirname "$0")/check-man.sh" "$page" || fail "man cannot show $file"
        # man finds it by name and section, as 'man 6 tavrino' would once installed.
        name=$(basename "$page" .gz)
        found=$(MANPATH=$(dirname "$(dirname "$page")") man -w "${name##*.}" "${name%.*}" 2>&1) || true
        [ "$(realpath -m "$found")" = "$(realpath -m "$page")" ] ||
            fail "man ${name##*.} ${name%.*} finds '$found', not $file"
        ;;
    esac
done
[ "$pages" -gt 0 ] || fail "no manual pages among the files"

desktop-file-validate "$root$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate-tree --no-net "$root$prefix" || fail "appstreamcli rejects the tree at $prefix"

[ "$failures" -eq 0 ] || exit 1
