#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Lints the project for REUSE compliance on the files git tracks, copied to SCRATCH: a build tree, or anything
# else untracked, is then never linted, whatever its name and wherever it lies. Outside a git checkout, as in
# a source tarball, the folder is linted as it stands.
#   usage: check-reuse.sh SCRATCH
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
test_name=ReuseCompliance
scratch=$1

if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    reuse --root "$root" lint || fail "reuse lint found the faults above in $root"
    exit 0
fi
rm -rf "$scratch"
mkdir -p "$scratch"
# A tracked file deleted from the working tree is gone; tar only warns of it.
(cd "$root" && git ls-files -z | tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) |
    tar -xf - -C "$scratch" || fail "could not copy the tracked files to $scratch"
[ -f "$scratch/README.md" ] || fail "the copy in $scratch holds no README.md"
reuse --root "$scratch" lint || fail "reuse lint found the faults above in the files git tracks"
