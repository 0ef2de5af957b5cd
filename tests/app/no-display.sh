#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the real program answers with no display at all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset):
# --help and --version on standard output with status 0, a wrong command line with a hint and status 2, and
# Qt's failure to start, for want of a display or of the platform plugin asked for, told in the program's own
# words, with status 1 and no core dump.
#   no-display.sh TAVRINO VERSION
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
tavrino=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run ARGUMENT...: runs the program in an empty folder, its output in $out and $err, its status in $code; the
# failures that follow name that command line.
run() {
    test_name="tavrino $*" code=0
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tavrino" "$@") \
        >"$work/out" 2>"$work/err" </dev/null || code=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}

expect_code() { [ "$code" -eq "$1" ] || fail_later "status $code, not $1; it said: $out $err"; }

run --help
expect_code 0
[ "$(head -n 1 <<<"$out")" = "Usage: tavrino [OPTION]..." ] || fail_later "the help does not begin with its usage line"
grep -q '^Exit status:$' <<<"$out" || fail_later "the help lists no exit status"
[ -z "$err" ] || fail_later "wrote to standard error: $err"

run -platform wayland -style Fusion --version
expect_code 0
[ "$(head -n 1 <<<"$out")" = "tavrino (Tavrino) $version" ] || fail_later "the version's first line is '$(head -n 1 <<<"$out")'"
[ -z "$err" ] || fail_later "wrote to standard error: $err"

hint="Try 'tavrino --help' for more information."
for wrong in --bogus -platform fless.txt --platform -platform=xcb; do
    run "$wrong"
    expect_code 2
    [ -z "$out" ] || fail_later "wrote to standard output: $out"
    [ "$(wc -l <<<"$err")" -eq 2 ] && [ "$(tail -n 1 <<<"$err")" = "$hint" ] ||
        fail_later "standard error is not one line of problem and the hint: $err"
done

# Values that Qt would crash or hang on are refused before Qt starts, on a platform that needs no display too.
run -platform offscreen -qwindowgeometry 99999x99999+0+0
expect_code 2
grep -q "^tavrino: option '-qwindowgeometry' asks for a window larger than Qt can draw" <<<"$err" ||
    fail_later "the geometry is not refused as too large: $err"
run -platform offscreen -stylesheet /dev/zero
expect_code 2
grep -q "^tavrino: option '-stylesheet' wants a file to read" <<<"$err" ||
    fail_later "a style sheet that never ends is not refused: $err"

if [ -w /dev/full ]; then
    test_name="tavrino --help >/dev/full" code=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$tavrino" --help >/dev/full 2>/dev/null || code=$?
    expect_code 2
fi

# Where Qt cannot start, the program ends in its own words after Qt's warnings, without Qt's last word.
own_words="tavrino: cannot open the window: Qt could not start (no display it can reach, or no platform plugin it can load); the lines above say which."
expect_own_words() {
    grep -qxF "$own_words" <<<"$err" || fail_later "the program did not say in its own words why it ends: $err"
    ! grep -q 'Reinstalling' <<<"$err" || fail_later "Qt's last word is still there: $err"
    [ -z "$out" ] || fail_later "wrote to standard output: $out"
}

# Qt's own option reaches Qt, with one dash or two: it looks for the plugin it names.
for dashes in - --; do
    run "${dashes}platform" no-such-plugin
    expect_code 1
    grep -q 'platform plugin "no-such-plugin"' <<<"$err" || fail_later "Qt did not say which plugin it missed: $err"
    expect_own_words
    grep -q '^tavrino: the platform plugins there are: .*offscreen' <<<"$err" ||
        fail_later "the platform plugins that are there are not named: $err"
done

run
expect_code 1
grep -q 'could not connect to display' <<<"$err" || fail_later "Qt did not say it found no display: $err"
expect_own_words

end_if_failed
echo "the command line is answered without a display"
