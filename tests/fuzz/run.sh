#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the river parser's and fless-check's fuzzers and runs them for SECONDS in all; fails on any finding.
#   tests/fuzz/run.sh SECONDS [BUILD_DIR]
# BUILD_DIR defaults to fuzz/ in the project's build tree ($TAVRINO_BUILD_DIR, else build/).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$root/scripts/lib-fail.sh"
test_name=fuzz
if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 SECONDS [BUILD_DIR]" >&2
    exit 2
fi
seconds=$1
build=${2:-${TAVRINO_BUILD_DIR:-$root/build}/fuzz}

mkdir -p "$build"
{ cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 &&
    cmake --build "$build" --parallel "$(nproc)"; } >"$build/build.log" 2>&1 ||
    fail "the fuzzers did not build; log: $build/build.log
$(cat "$build/build.log")"

# Each fuzzer gets an equal share of the time, on its own scratch copy of the seed corpus (libFuzzer adds to
# the corpus it runs on); findings land beside it.
fuzzers=(river-parser-fuzz fless-check-fuzz)
share=$((seconds / ${#fuzzers[@]} > 0 ? seconds / ${#fuzzers[@]} : 1))
for fuzzer in "${fuzzers[@]}"; do
    work=$build/run/$fuzzer
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/findings"
    cp "$root"/tests/fuzz/corpus/* "$work/corpus/"
    log=$work/fuzz.log

    # A full file of fifteen records is about 700 bytes; 4 KiB leaves room for long lines and trailing junk.
    status=0
    "$build/$fuzzer" "$work/corpus" \
        -max_total_time="$share" -max_len=4096 -timeout=10 -dict="$root/tests/fuzz/rivers.dict" \
        -artifact_prefix="$work/findings/" -print_final_stats=1 >"$log" 2>&1 || status=$?

    findings=$(find "$work/findings" -type f ! -name 'slow-unit-*' | sort)
    if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
        tail -n 40 "$log" >&2
        for f in $findings; do
            echo "fuzz: crash input $f (replay: $build/$fuzzer $f)" >&2
        done
        fail "$fuzzer: finding after a run of at most $share s (libFuzzer exit $status); log: $log"
    fi

    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    elapsed=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*/[0-9a-zA-Z]*' "$log" | tail -n 1)
    echo "fuzz: $fuzzer: $runs runs in $elapsed s ($((runs / (elapsed > 0 ? elapsed : 1))) per s; $coverage), no finding"
done
