#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that every test of a build tree has a TIMEOUT of its own, so that none waits for CTest's default when it
# hangs.
#   usage: check-timeouts.sh CTEST BUILD_DIR
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/lib-fail.sh"
tests=$("$1" --test-dir "$2" --show-only=json-v1)
count=$(printf '%s' "$tests" | jq '.tests | length')
untimed=$(printf '%s' "$tests" |
    jq -r '.tests[] | select([.properties[]? | select(.name == "TIMEOUT")] | length == 0) | .name')
[ "$count" -gt 0 ] || fail "CTest lists no tests in $2"
[ -z "$untimed" ] || fail "these tests have no TIMEOUT of their own:
$untimed"
echo "each of the $count tests has a timeout of its own"
