#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that every test of a build tree has a TIMEOUT of its own, so that none waits for CTest's default when it
# hangs.
#   usage: check-timeouts.sh CTEST BUILD_DIR
set -eu
tests=$("$1" --test-dir "$2" --show-only=json-v1)
count=$(printf '%s' "$tests" | jq '.tests | length')
untimed=$(printf '%s' "$tests" |
    jq -r '.tests[] | select([.properties[]? | select(.name == "TIMEOUT")] | length == 0) | .name')
if [ "$count" -eq 0 ]; then
    echo "FAIL: CTest lists no tests in $2"
    exit 1
fi
if [ -n "$untimed" ]; then
    echo "FAIL: these tests have no TIMEOUT of their own:"
    printf '%s\n' "$untimed"
    exit 1
fi
echo "each of the $count tests has a timeout of its own"
