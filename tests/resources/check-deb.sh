#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package with CPack and checks its contents, that its program starts, and its control fields.
#   usage: check-deb.sh BUILD_DIR WORK_DIR FILE...
#   each FILE: an absolute path the package must install
set -eu
build=$1
work=$2
shift 2

rm -rf "$work"
mkdir -p "$work"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(find "$work" -maxdepth 1 -name '*.deb')
if [ "$(printf '%s\n' "$deb" | grep -c '\.deb$')" -ne 1 ]; then
    echo "FAIL: cpack did not make exactly one .deb in $work: $deb"
    exit 1
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
for file; do
    grep -q -x "\\.$file" "$work/contents" || fail "$(basename "$deb") does not hold $file"
done

# The unpacked program starts from its data folder and keeps running: its libraries load and its window
# opens (on the offscreen platform), until the timeout ends it.
dpkg-deb -x "$deb" "$work/root"
program= data=
for file; do
    case $file in
    */bin/tavrino) program=$work/root$file ;;
    */fless.txt) data=$(dirname "$work/root$file") ;;
    esac
done
status=0
(cd "$data" && QT_QPA_PLATFORM=offscreen timeout 3 "$program" >"$work/run.log" 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "the packaged program did not keep running (exit status $status): $(cat "$work/run.log")"

depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
*libqt6widgets6*) ;;
*) fail "Depends does not name the Qt Widgets library: '$depends'" ;;
esac
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"

[ "$failures" -eq 0 ] || exit 1
echo "package ok: $(basename "$deb")"
