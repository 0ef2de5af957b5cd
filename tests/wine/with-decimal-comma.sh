#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a Windows program with the user's decimal symbol (sDecimal of the regional settings in Wine's registry)
# a comma, and sets the point back after it within the same test, so no other test ever sees the comma.
#   with-decimal-comma.sh PROGRAM [ARGUMENT...]     TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
read -ra runner <<<"${TAVRINO_RUNNER:?}"
key='HKCU\Control Panel\International'
restore() { "${runner[@]}" reg add "$key" /v sDecimal /d . /f >/dev/null; }
trap restore EXIT
"${runner[@]}" reg add "$key" /v sDecimal /d , /f >/dev/null || fail "reg did not make the decimal symbol a comma"
"${runner[@]}" "$@"
