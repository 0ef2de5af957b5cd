#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Keeps a manual page in step with its program's --help: every line of the help, cut where it has a run of
# blanks (its columns), must stand in the rendered page. Line breaks, blanks and hyphenation do not count, the
# "Usage: " before the synopsis is dropped, and a heading may be a section title; the page may say more than
# the help. With --options, every option that the page gives a paragraph of its own (.TP) must also be one
# that the help names, so the page cannot keep an option the program dropped.
#   usage: check-man-help.sh [--options] PROGRAM PAGE
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
options=false
if [ "$1" = --options ]; then
    options=true
    shift
fi
program=$1
page=$2

# One long line: no hyphenation, no line breaks, every run of blanks one blank.
flatten() { tr -s ' \n' '  '; }
help=$("$program" --help)
text=$(groff -K utf-8 -man -Tutf8 -rLL=2000n -rHY=0 -P-cbou -ww "$page" | flatten)

missing=$(printf '%s\n' "$help" | sed 's/^Usage: //; s/   */\n/g' | while IFS= read -r segment; do
    segment=$(printf '%s' "$segment" | flatten | sed 's/^ //; s/ $//')
    # A heading of the help ("Exit status:") may stand in the page as a section's title, in capitals or not.
    case $segment in
    *:) printf '%s\n' "$text" | grep -qiF -- "${segment%:}" && continue ;;
    esac
    case " $text " in
    *" $segment "* | *" $segment"[.,:\;]*) ;;
    *) printf '  %s\n' "$segment" ;;
    esac
done)
# The tag of each .TP paragraph whose first word is an option, without groff's escapes.
stale=
if $options; then
    stale=$(sed -n '/^\.TP$/{n;p;}' "$page" | sed -n 's/^\.[BIR]* *\(\\-[^ "]*\).*/\1/p' | sed 's/\\//g' |
        while IFS= read -r option; do
            printf '%s\n' "$help" | grep -qE -- "(^|[ ,])$option([ ,=]|\$)" || printf '  %s\n' "$option"
        done)
fi
[ -z "$missing" ] || fail_later "these parts of '$(basename "$program") --help' are not in $page:
$missing"
[ -z "$stale" ] || fail_later "$page describes options that '$(basename "$program") --help' does not name:
$stale"
end_if_failed
echo "$(basename "$page") is in step with --help"
