#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that each folder of the product includes only from itself and the levels below it, so that nothing
# points back up and nothing of the product reaches into tests/.
#   usage: check-layers.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/fail.sh"
cd "$root"

# FOLDER, then the folders its files may include from.
check() {
    folder=$1
    shift
    allowed=$(printf '%s/\n' "$@")
    found=$(grep -rhoE '^#include "[^"]+/' "$folder" | sed 's/^#include "//' | sort -u)
    for prefix in $found; do
        if ! printf '%s\n' "$allowed" | grep -qxF "$prefix"; then
            fail_later "$folder/ includes from ${prefix%/}/:
$(grep -rnF "#include \"$prefix" "$folder")"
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

end_if_failed
echo "every folder includes only from itself and the levels below it"
