#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that each folder of the product includes only from itself and the levels below it, so that nothing
# points back up and nothing of the product reaches into tests/.
#   usage: check-layers.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib-fail.sh"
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

# product/ is the build's configured header of the product's facts (cmake/facts.h.in), below every floor.
check console console
check data data console product
check quiz quiz data product
check window window quiz data product
check app app window quiz data console product
check tools/fless-check tools/fless-check data console product
check tools/screenshot window quiz data product

end_if_failed
echo "every folder includes only from itself and the levels below it"
