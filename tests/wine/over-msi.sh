#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the MSI under Wine, then runs the NSIS installer over it silently in both modes: each stops with 2 and
# changes nothing, so one installation, one entry and one set of shortcuts remain, the MSI's, which then goes.
#   over-msi.sh BUILD_DIR INSTALLER VERSION     TAVRINO_RUNNER is the command that runs Windows programs
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build=$1 installer=$2 version=$3
test_name=over-msi
. "$root/tests/wine/lib-installer-support.sh"

msi=$build/tavrino-$version-win64.msi
cmake --build "$build" --target tavrino-msi >"$work/msi.log" 2>&1 ||
    fail "the tavrino-msi target failed: $(tail -n 20 "$work/msi.log")"
msiexec() { "${runner[@]}" msiexec "$1" "Z:${msi//\//\\}" /qn >>"$program_log" 2>&1; }
# Whatever fails, the MSI goes, so the next test on the prefix finds none.
on_exit 'msiexec /x || true'
msiexec /i || fail "the MSI did not install"
before=$(left_behind | sort)
[ -n "$before" ] || fail "the MSI installed nothing"
for mode in AllUsers CurrentUser; do
    status=0
    "${runner[@]}" "$installer" /S "/$mode" >>"$program_log" 2>&1 || status=$?
    [ "$status" = 2 ] || fail "the installer for $mode over the MSI's installation exited with $status, not 2"
    [ "$(left_behind | sort)" = "$before" ] || fail "the installer for $mode changed the MSI's installation:
$(diff <(echo "$before") <(left_behind | sort))"
    [ -z "$(reg_value "$(key "$mode")" DisplayName)" ] || fail "the installer for $mode wrote $(key "$mode")"
done
msiexec /x || fail "the MSI did not uninstall"
left=$(left_behind)
[ -z "$left" ] || fail "the MSI's uninstall left: $left"
echo "over-msi: passed"
