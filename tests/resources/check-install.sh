#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a scratch DESTDIR and checks the layout: every expected file, a desktop entry that
# starts the program in the folder holding its data file, and a tree that desktop and AppStream tools accept.
#   usage: check-install.sh BUILD_DIR DESTDIR PREFIX DESKTOP_FILE DATA_DIR FILE...
#   DESKTOP_FILE, DATA_DIR and each FILE are absolute paths of the installed system, below PREFIX.
set -eu
build=$1
dest=$2
prefix=$3
desktop=$4
datadir=$5
shift 5

rm -rf "$dest"
DESTDIR=$dest cmake --install "$build" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for file; do
    [ -f "$dest$file" ] || fail "not installed: $file"
done
[ -x "$dest$prefix/bin/tavrino" ] || fail "not executable: $prefix/bin/tavrino"

path=$(sed -n 's/^Path=//p' "$dest$desktop")
[ "$path" = "$datadir" ] || fail "desktop entry starts in '$path', not in $datadir"
[ -f "$dest$path/fless.txt" ] || fail "no fless.txt in the desktop entry's folder $path"

desktop-file-validate "$dest$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate-tree --no-net "$dest$prefix" || fail "appstreamcli rejects the installed tree"

[ "$failures" -eq 0 ] || exit 1
echo "install ok"
