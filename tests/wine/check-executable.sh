#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks what Windows reads from one of our programs before it runs it: its subsystem (a GUI program opens no
# console), the application manifest of the GUI program and the version Explorer shows, filed under the language
# and code page its Translation entry names.
#   check-executable.sh EXE VERSION SUBSYSTEM DESCRIPTION     SUBSYSTEM is objdump's "Windows GUI" or "Windows CUI"
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
exe=$1 version=$2 subsystem=$3 description=$4

x86_64-w64-mingw32-objdump -p "$exe" | grep -q "^Subsystem.*($subsystem)\$" || fail_later "$exe is no $subsystem program"
if [ "$subsystem" = "Windows GUI" ]; then
    strings "$exe" | grep -q 'level="asInvoker"' || fail_later "no application manifest in $exe"
fi
# The version block's texts are UTF-16: each name is followed by its value.
texts=$(strings -e l "$exe")
for pair in "FileVersion $version" "ProductVersion $version" "ProductName Tavrino" \
    "CompanyName The Tavrino developers" "FileDescription $description" "OriginalFilename $(basename "$exe")"; do
    name=${pair%% *} value=${pair#* }
    printf '%s\n' "$texts" | grep -A 1 -x "$name" | tail -n 1 | grep -qxF "$value" || fail_later "no $name \"$value\" in $exe"
done
# The strings are filed under a language and code page, which must be those the Translation entry names, or
# Explorer shows none of them.
table=$(printf '%s\n' "$texts" | grep -A 1 -x StringFileInfo | tail -n 1)
# (one line, so no line of the Python reads as a command of the script)
translation=$(python3 -c 'import re, struct, sys; data = open(sys.argv[1], "rb").read(); found = re.search("Translation\0".encode("utf-16-le"), data); at = (found.end() + 3) // 4 * 4 if found else 0; print("%04X%04X" % struct.unpack("<HH", data[at:at + 4]) if found else "")' "$exe")
[ -n "$translation" ] && [ "$table" = "$translation" ] ||
    fail_later "$exe files its version strings under \"$table\" but its Translation names \"$translation\""
end_if_failed
echo "executable ok"
