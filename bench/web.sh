#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Measures the quiz's page: its size raw and gzipped, and in headless Chromium on loopback the time to its first
# frame, to a Start button that answers, and of one press. It uses the page and puppeteer-core that the browser
# stage (tests/web/run.sh) built and installed in BUILD_DIR, default build/web.
#   bench/web.sh [RUNS] [BUILD_DIR]    RUNS loads (default 11)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-11}
dir=${2:-$root/build/web}
[ -f "$dir/page/tavrino.wasm" ] && [ -d "$dir/node_modules/puppeteer-core" ] || {
    echo "bench/web.sh needs the browser stage's build in $dir: tests/web/run.sh $dir" >&2
    exit 2
}

raw=0
gzipped=0
for file in tavrino.html qtloader.js tavrino.js tavrino.wasm flag.jpg fless.txt; do
    raw=$((raw + $(stat -c %s "$dir/page/$file")))
    gzipped=$((gzipped + $(gzip -9c "$dir/page/$file" | wc -c)))
done
echo "page, bytes: $raw raw, $gzipped gzipped -9 (tavrino.wasm alone: $(stat -c %s "$dir/page/tavrino.wasm") raw," \
    "$(gzip -9c "$dir/page/tavrino.wasm" | wc -c) gzipped)"
NODE_PATH=$dir/node_modules node "$root/bench/web.js" "$dir/page" "$runs"
