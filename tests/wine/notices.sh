#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The licences in the packages' program folder FOLDER: Tavrino's (the project's LICENSE), Qt's LGPL-3.0, and
# NOTICES.txt, which names every DLL the folder holds, so a DLL added without its notice fails, and the
# third-party code Qt takes in, with its licence texts.
#   notices.sh FOLDER LICENSE
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
test_name=notices

folder=$1 license=$2
notices=$folder/NOTICES.txt
[ -f "$notices" ] || fail "no NOTICES.txt in $folder"
cmp -s "$folder/LICENSE.txt" "$license" || fail "LICENSE.txt in $folder is not the project's LICENSE"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/LGPL-3.0.txt" && grep -q 'Version 3, 29 June 2007' "$folder/LGPL-3.0.txt" ||
    fail "LGPL-3.0.txt in $folder is not the text of the LGPL, version 3"
dlls=$(cd "$folder" && find . -iname '*.dll' -printf '%P\n' | tr / '\\' | sort)
[ -n "$dlls" ] || fail "no DLL in $folder"
while IFS= read -r dll; do
    grep -qF "$dll" "$notices" || fail_later "NOTICES.txt does not name $dll"
done <<<"$dlls"
# What Qt's configure takes in from its own copies rather than the system (tests/wine/qt-for-windows.sh), each with
# its licence's text.
while IFS='|' read -r name text; do
    grep -qF "$name" "$notices" || fail_later "NOTICES.txt has no notice of $name"
    grep -qF "$text" "$notices" || fail_later "NOTICES.txt has not the licence text of $name ($text)"
done <<'BUNDLED'
Data Compression Library (zlib)|This software is provided 'as-is', without any express or implied
LibPNG|PNG Reference Library License version 2
LibJPEG-turbo|with respect to this software, its quality, accuracy, merchantability, or
Freetype 2|The FreeType Project LICENSE
HarfBuzz-NG|Permission is hereby granted, without written agreement and without
PCRE2|PCRE2 LICENCE
Efficient Binary-Decimal and Decimal-Binary Conversion Routines|Copyright 2006-2011, the V8 project authors
MD4C|Permission is hereby granted, free of charge
GCC RUNTIME LIBRARY EXCEPTION|Version 3.1, 31 March 2009
winpthreads|Copyright (c) 2011-2016 mingw-w64 project
BUNDLED
end_if_failed
echo "notices: $(wc -l <<<"$dlls") DLLs and the bundled libraries named in NOTICES.txt"
