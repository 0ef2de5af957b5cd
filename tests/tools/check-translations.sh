#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Holds fless-check's .po files to its code with gettext's own tools: the template holds every message the
# sources have and no other, each language's file is one that msgfmt takes without a fault, and each
# translates every message of the template (msgcmp counts an untranslated or fuzzy one as missing).
#   usage: check-translations.sh SCRATCH_FOLDER
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
test_name=translations
po=$root/tools/fless-check/po
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch"

"$po/update.sh" "$scratch/fless-check.pot" 2>"$scratch/update.log" || fail "update.sh failed: $(cat "$scratch/update.log")"
diff -u "$po/fless-check.pot" "$scratch/fless-check.pot" >"$scratch/template.diff" ||
    fail_later "tools/fless-check/po/fless-check.pot is not what the sources hold; run tools/fless-check/po/update.sh:
$(cat "$scratch/template.diff")"
for file in "$po"/*.po; do
    msgfmt --check -o /dev/null "$file" 2>"$scratch/msgfmt.log" ||
        fail_later "msgfmt finds faults in $(basename "$file"): $(cat "$scratch/msgfmt.log")"
    msgcmp "$file" "$po/fless-check.pot" 2>"$scratch/msgcmp.log" ||
        fail_later "$(basename "$file") does not translate every message: $(cat "$scratch/msgcmp.log")"
done
end_if_failed
echo "translations: the template is in step with the sources, and every .po file translates it whole"
