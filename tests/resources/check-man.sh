#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders each manual page as man does for an 80-column terminal and fails on any warning of groff or man.
#   usage: check-man.sh PAGE...
set -eu
failures=0
for page; do
    if ! warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null); then
        echo "FAIL: man cannot render $page: $warnings"
        failures=$((failures + 1))
    elif [ -n "$warnings" ]; then
        echo "FAIL: $page renders with warnings:"
        printf '%s\n' "$warnings"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "manual pages ok"
