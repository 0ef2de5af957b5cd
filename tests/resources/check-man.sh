#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders each manual page as man does for an 80-column terminal and fails on any warning of groff or man.
#   usage: check-man.sh PAGE...
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
for page; do
    if ! warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null); then
        fail_later "man cannot render $page: $warnings"
    elif [ -n "$warnings" ]; then
        fail_later "$page renders with warnings:
$warnings"
    fi
done
end_if_failed
echo "manual pages ok"
