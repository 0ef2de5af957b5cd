#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package with CPack and checks its contents, that its program starts, its control fields and
# changelog, its layout (check-layout.sh), and that lintian finds neither error nor warning in it.
#   usage: check-deb.sh BUILD_DIR WORK_DIR PREFIX DESKTOP_FILE DATA_DIR FILE...
#   PREFIX is where the package installs; DESKTOP_FILE, DATA_DIR and each FILE are absolute paths below it.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/lib-display.sh"
. "$root/scripts/lib-fail.sh"
build=$1
work=$2
prefix=$3
desktop=$4
datadir=$5
shift 5

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack did not make the package:
$(cat "$work/cpack.log")"
deb=$(find "$work" -maxdepth 1 -name '*.deb')
[ "$(printf '%s\n' "$deb" | grep -c '\.deb$')" -eq 1 ] || fail "cpack did not make exactly one .deb in $work: $deb"

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
for file; do
    grep -q -x "\\.$file" "$work/contents" || fail_later "$(basename "$deb") does not hold $file"
done

# The unpacked program starts from its data folder on a real X server: its libraries load, no exception report
# opens and its main window maps.
dpkg-deb -x "$deb" "$work/root"
program= data=
for file; do
    case $file in
    */bin/tavrino) program=$work/root$file ;;
    */fless.txt) data=$(dirname "$work/root$file") ;;
    esac
done
if start_display "$work"; then
    start_program "$data" "$work/run.log" "$program"
    # The report would open, and block, before the main window.
    wait_main_window >/dev/null || fail_later "the packaged program: $(no_main_window 10): $(cat "$work/run.log")"
    kill "$program_pid" "$xvfb_pid" 2>/dev/null || true
else
    fail_later "Xvfb did not start: $(cat "$work/xvfb.log")"
fi

depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
*libqt6widgets6*) ;;
*) fail_later "Depends does not name the Qt Widgets library: '$depends'" ;;
esac
# One of the window's fonts, Liberation Sans first: the window is lettered in it.
fonts='fonts-liberation2|fonts-croscore|fonts-freefont-ttf'
printf '%s\n' "$depends" | tr ',' '\n' | sed 's/([^)]*)//g; s/[[:space:]]//g' | grep -qxF "$fonts" ||
    fail_later "Depends does not ask for one of $fonts: '$depends'"
recommends=$(dpkg-deb -f "$deb" Recommends)
case $recommends in
*qt6-wayland*) ;;
*) fail_later "Recommends does not name Qt's Wayland plugin: '$recommends'" ;;
esac
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail_later "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail_later "no Description"

version=$(dpkg-deb -f "$deb" Version)
changelog=$work/root/usr/share/doc/$(dpkg-deb -f "$deb" Package)/changelog.gz
if [ -f "$changelog" ]; then
    gzip -dc "$changelog" >"$work/changelog"
    latest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
    [ "$latest" = "$version" ] || fail_later "the changelog's latest entry is $latest, the package is $version"
fi

"$root/tests/resources/check-layout.sh" "$work/root" "$prefix" "$desktop" "$datadir" "$@" || fail_later "the package's layout is wrong"

# lintian says on standard error that it runs as root; only its findings count.
if ! lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>"$work/lintian.err"; then
    fail_later "lintian finds fault with $(basename "$deb"):
$(cat "$work/lintian.log" "$work/lintian.err")"
fi

end_if_failed
echo "package ok: $(basename "$deb")"
