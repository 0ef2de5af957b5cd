#!/bin/sh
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
. "$(dirname "$0")/../support/display.sh"
if start_display "$work"; then
    (cd "$data" && QT_QPA_PLATFORM=xcb exec "$program" >"$work/run.log" 2>&1) &
    pid=$!
    # The report would open, and block, before the main window; its caption is the program's name.
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^D'Fl" 2>/dev/null | head -n 1) || true
    if [ -z "$window" ]; then
        report=$(xdotool search --onlyvisible --name '^tavrino$' 2>/dev/null) || true
        fail "the packaged program showed no main window within 10 s${report:+; an exception report is open}: $(cat "$work/run.log")"
    fi
    kill "$pid" "$xvfb_pid" 2>/dev/null || true
else
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"
fi

depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
*libqt6widgets6*) ;;
*) fail "Depends does not name the Qt Widgets library: '$depends'" ;;
esac
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"

[ "$failures" -eq 0 ] || exit 1
echo "package ok: $(basename "$deb")"
