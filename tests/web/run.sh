#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the quiz for the browser, against a Qt for WebAssembly built from Debian's source, and plays its page in
# the system's headless Chromium through puppeteer-core (from npm, pinned in package-lock.json; it downloads no
# browser), unpacked from the package a school hosts. The screenshots of the page go into the build folder's
# shots/. Prints one line at the end.
# tavrino.sh's test command runs it after installing the packages it needs (Emscripten, Chromium, npm, ...).
#   tests/web/run.sh BUILD_DIR
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-stages.sh"
. "$root/scripts/lib-fail.sh"
. "$root/scripts/lib-emscripten.sh"
test_name=web
dir=${1:?usage: $0 BUILD_DIR}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
start=$(date +%s)
qt=$("$root/tests/web/qt-for-web.sh")
export EMSDK=$qt/emsdk

# Release, as a school would host it; the page alone, without the tests, which run on the desktop builds.
build_into "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$emscripten_toolchain" -DTAVRINO_WITH_QT=ON -DTAVRINO_BUILD_TESTS=OFF \
    -DTAVRINO_BUILD_BENCH=OFF

# The package as a school gets it: the page is played from its unpacked folder.
cmake --build "$dir" --target tavrino-web-zip >"$dir/zip.log" 2>&1 ||
    fail "the package did not build: $(tail -n 20 "$dir/zip.log")"
rm -rf "$dir/hosted"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
unzip -q "$dir/tavrino-$version-web.zip" -d "$dir/hosted"
expected="LICENSE-LiberationSans.txt LICENSE-Qt.txt LICENSE-Tavrino.txt README.txt flag.jpg fless.txt qtloader.js"
expected+=" tavrino.html tavrino.js tavrino.wasm"
# The folder is named by the version, so unpacking a newer one never replaces an edited fless.txt.
folders=("$dir/hosted"/*)
[ "${folders[*]}" = "$dir/hosted/tavrino-$version" ] ||
    fail "the package unpacks into ${folders[*]#"$dir/hosted/"}, not tavrino-$version"
found=$(cd "$dir/hosted/tavrino-$version" && ls | paste -sd ' ' -)
[ "$found" = "$expected" ] || fail "the package holds: $found; expected: $expected"

# npm installs beside its package file; the copy in the build folder keeps the source tree clean.
cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$dir/"
# Node trusts its own list of authorities only; the system's holds those the machine's administrator added too, as
# for a proxy that inspects the school's traffic.
if [ -z "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    export NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt
fi
(cd "$dir" && npm ci --no-audit --no-fund --loglevel=error) >"$dir/npm.log" 2>&1 ||
    fail "npm ci did not install puppeteer-core: $(tail -n 20 "$dir/npm.log")"
NODE_PATH=$dir/node_modules node "$root/tests/web/play.js" "$dir/hosted/tavrino-$version" "$root/resources/fless.txt" "$dir/shots" \
    >"$dir/play.log" 2>&1 || fail "the page failed in Chromium:
$(grep -v '^ok: ' "$dir/play.log")"
echo "web: $(tail -n 1 "$dir/play.log" | sed 's/^web: //') in Chromium ($(($(date +%s) - start)) s)"
