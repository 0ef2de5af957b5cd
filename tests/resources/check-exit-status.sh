#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Holds a manual page's EXIT STATUS section to its program's --help: the section must list the statuses under
# the help's "Exit status:", in the same order, each with the same meaning and nothing else. The help takes
# them from the table that the program's exit paths use. Line breaks, blanks and hyphenation do not count.
#   usage: check-exit-status.sh PROGRAM PAGE
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
program=$1
page=$2

flatten() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
help=$("$program" --help | sed -n '/^Exit status:$/,/^[^ ]/{/^ /p}' | flatten)
section=$(groff -K utf-8 -man -Tutf8 -rLL=2000n -rHY=0 -P-cbou -ww "$page" |
    sed -n '/^EXIT STATUS$/,/^[^ ]/{/^ /p}' | flatten)
[ -n "$help" ] || fail "'$(basename "$program") --help' lists no exit status"
[ "$help" = "$section" ] || fail "the EXIT STATUS of $page is not what '$(basename "$program") --help' says.
--help:      $help
the manual:  ${section:-nothing}"
echo "$(basename "$page"): EXIT STATUS is in step with --help"
