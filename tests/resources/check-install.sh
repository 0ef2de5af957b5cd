#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a scratch DESTDIR and checks the layout there (check-layout.sh).
#   usage: check-install.sh BUILD_DIR DESTDIR PREFIX DESKTOP_FILE DATA_DIR FILE...
#   PREFIX is the build's install prefix; DESKTOP_FILE, DATA_DIR and each FILE are absolute paths below it.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
dest=$2
shift 2

rm -rf "$dest"
DESTDIR=$dest cmake --install "$build" >/dev/null
"$root/tests/resources/check-layout.sh" "$dest" "$@"
echo "install ok"
