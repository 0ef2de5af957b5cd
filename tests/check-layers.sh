#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that each folder of the product includes only from itself and the levels below it, so that nothing
# points back up and nothing of the product reaches into tests/.
#   usage: check-layers.sh SOURCE_DIR
set -eu
cd "$1"

failures=0
# FOLDER, then the folders its files may include from.
check() {
    folder=$1
    shift
    allowed=$(printf '%s/\n' "$@")
    found=$(grep -rhoE '^#include "[^"]+/' "$folder" | sed 's/^#include "//' | sort -u)
    for prefix in $found; do
        if ! printf '%s\n' "$allowed" | grep -qxF "$prefix"; then
            echo "FAIL: $folder/ includes from ${prefix%/}/:"
            grep -rnF "#include \"$prefix" "$folder"
            failures=$((failures + 1))
        fi
    done
}

check console console
check data data console
check quiz quiz data
check window window quiz data
check app app window quiz data console
check tools/fless-check tools/fless-check data console
check tools/screenshot window quiz data

[ "$failures" -eq 0 ] || exit 1
echo "every folder includes only from itself and the levels below it"
