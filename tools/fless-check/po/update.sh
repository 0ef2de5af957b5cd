#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes fless-check's message template from its sources, and merges it into each language's .po file, where
# a new or changed message is left untranslated (or fuzzy) for the translator.
#   tools/fless-check/po/update.sh [TEMPLATE]
# With TEMPLATE, writes only the template, there, and merges nothing (the tests compare it with the one kept).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
po=$root/tools/fless-check/po
template=${1:-$po/fless-check.pot}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cd "$root"
common=(--language=C++ --from-code=UTF-8 --no-location --omit-header)
# Tr translates a message where it is used, and Message marks one that a table holds.
xgettext "${common[@]}" --keyword=Tr --keyword=Message -o "$scratch/code.pot" \
    tools/fless-check/*.cpp tools/fless-check/*.h
# Every string of the record's table is the name by which the findings call a field.
xgettext "${common[@]}" --extract-all -o "$scratch/fields.pot" data/river-records.h
# The template's own licence header, spelt in two parts so that no tool takes it for this script's.
spdx=SPDX
{
    printf '%s\n' "# fless-check's messages. Written by tools/fless-check/po/update.sh; do not edit." \
        "# $spdx-FileCopyrightText: 2026 The Tavrino developers" \
        "# $spdx-License-Identifier: GPL-3.0-or-later" \
        'msgid ""' 'msgstr ""' '"Content-Type: text/plain; charset=UTF-8\n"' ""
    msgcat --no-location --sort-output --no-wrap "$scratch/code.pot" "$scratch/fields.pot"
} >"$template"

if [ $# -eq 0 ]; then
    for file in "$po"/*.po; do
        msgmerge --quiet --update --backup=none --no-location --sort-output --no-wrap "$file" "$template"
    done
fi
