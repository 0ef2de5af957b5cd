#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Validates the AppStream metadata at the pedantic level, where every finding fails but the hint that the
# component id has capitals (it is the reverse-DNS name lu.tavrino.Tavrino, kept as desktop files name it).
# Checks what this validator does not insist on: both licences, the developer and the content rating, and
# that the newest release is this version.
#   usage: check-metainfo.sh METAINFO VERSION
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
metainfo=$1
version=$2


status=0
report=$(appstreamcli validate --pedantic --explain --no-net "$metainfo" 2>&1) || status=$?
findings=$(printf '%s\n' "$report" | awk '/^[EWIP]: / && $3 != "cid-contains-uppercase-letter"')
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
    fail_later "appstreamcli (exit status $status) reports:
$report"
fi

for element in metadata_license project_license developer_name; do
    [ "$(xmllint --xpath "count(/component/${element}[normalize-space()])" "$metainfo")" = 1 ] ||
        fail_later "no $element in $metainfo"
done
[ "$(xmllint --xpath 'count(/component/content_rating[@type])' "$metainfo")" = 1 ] ||
    fail_later "no content_rating in $metainfo"

release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
[ "$release" = "$version" ] || fail_later "the newest release in $metainfo is '$release', not $version"

end_if_failed
echo "metainfo ok"
