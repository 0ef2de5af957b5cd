#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the benchmarks (Release) and prints one table: every figure beside a peer measured in the same run.
#   bench/run.sh [RUNS]    RUNS start-ups of each program, interleaved (at least 10, default 21)
# The build goes to $TAVRINO_BENCH_BUILD_DIR (default build-bench/ in the project); the data files read
# go to a temporary directory that is removed at the end.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TAVRINO_BENCH_BUILD_DIR:-$root/build-bench}
runs=${1:-21}
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 10 ] || {
    echo "usage: bench/run.sh [RUNS], RUNS at least 10" >&2
    exit 2
}

for tool in cmake Xvfb jq; do
    command -v "$tool" >/dev/null || {
        echo "bench/run.sh needs $tool" >&2
        exit 2
    }
done

echo "Building (Release) into $build ..." >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVRINO_BUILD_BENCH=ON -DTAVRINO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null
# Paths of the programs, written by bench/CMakeLists.txt.
. "$build/bench/programs.sh"
. "$root/scripts/lib-display.sh"
. "$root/scripts/lib-fail.sh"
test_name=bench

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { r = a / b; printf (r < 0.01) ? "%.1e" : "%.2f", r }'; }
# Prints "yes" or "no": whether ratio $1 is at most $2.
within() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t) ? "yes" : "no" }'; }

us() { awk -v n="$1" 'BEGIN { printf "%.2f", n / 1e3 }'; }
ms() { awk -v n="$1" 'BEGIN { printf "%.2f", n / 1e6 }'; }

rows=()
# row FIGURE VALUE PEER-NAME PEER-VALUE RATIO TARGET MET
row() { rows+=("$(printf '%-34s %14s  %-22s %14s %7s %8s %4s' "$@")"); }

echo "Start-up: $runs runs of each program on Xvfb ..." >&2
start_display "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
xvfb=$xvfb_pid

# The quiz, the bare window, and the same-look window: the bare one showing the quiz's texts in its faces.
programs=(quiz bare look)
mkdir "$work/quiz" "$work/bare" "$work/look"
cp "$root/resources/fless.txt" "$work/quiz/"
# The probe takes a prefix of the window's name, the pattern without its anchor.
declare -A title=([quiz]=${main_title#^} [bare]="Bare window" [look]="Same-look window")
declare -A program=([quiz]=$tavrino_program [bare]=$bare_window_program [look]=$same_look_window_program)
declare -A peer=([bare]="bare Qt window" [look]="same-look window")

# probe NAME [WRAPPER...]: one start-up of program NAME, run by WRAPPER if given; prints "MS PEAK_KIB"
probe() {
    local name=$1
    shift
    "$startup_probe_program" "${title[$name]}" "$work/$name" "$@" "${program[$name]}" 2>>"$work/$name.log" ||
        fail "start-up of $name failed: $(tail -n 5 "$work/$name.log")"
}

# A first start of each fills the caches; it is not counted.
for name in "${programs[@]}"; do probe "$name" >/dev/null; done
for i in $(seq "$runs"); do
    # Rotating which of the three starts first.
    for j in 0 1 2; do
        name=${programs[$(((i + j) % 3))]}
        probe "$name" >>"$work/$name.runs"
    done
done
declare -A millis kib
for name in "${programs[@]}"; do
    millis[$name]=$(cut -d' ' -f1 "$work/$name.runs" | median)
    kib[$name]=$(cut -d' ' -f2 "$work/$name.runs" | median)
done
# The targets are set against the bare window; the same-look window shows what the look itself costs.
for figure in millis kib; do
    for floor in bare look; do
        if [ "$figure" = millis ]; then
            value=${millis[quiz]} peer_value=${millis[$floor]} name="Start-up to mapped, ms (median)" shown=%.1f
        else
            value=${kib[quiz]} peer_value=${kib[$floor]} name="Peak RSS when ready, KiB (median)" shown=%.0f
        fi
        r=$(ratio "$value" "$peer_value")
        if [ "$floor" = bare ]; then target=("<=1.10" "$(within "$r" 1.10)"); else target=("" ""); fi
        # shellcheck disable=SC2059
        row "$name" "$(printf "$shown" "$value")" "${peer[$floor]}" "$(printf "$shown" "$peer_value")" "$r" \
            "${target[@]}"
    done
done

# Instructions until mapped and idle, under callgrind: a figure that the load of a shared machine does not move.
if command -v valgrind >/dev/null; then
    echo "Start-up: instruction counts under callgrind ..." >&2
    declare -A instructions
    for name in "${programs[@]}"; do
        probe "$name" "$(command -v valgrind)" --tool=callgrind --callgrind-out-file="$work/$name.callgrind" >/dev/null
        instructions[$name]=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$work/$name.callgrind")
        [ -n "${instructions[$name]}" ] || fail "no instruction count in $work/$name.callgrind"
    done
    for floor in bare look; do
        row "Start-up, M instructions" "$(ms "${instructions[quiz]}")" "${peer[$floor]}" \
            "$(ms "${instructions[$floor]}")" "$(ratio "${instructions[quiz]}" "${instructions[$floor]}")" "" ""
    done
else
    echo "Start-up: no valgrind, so no instruction counts" >&2
fi
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=

echo "Reading: generating the data files ..." >&2
mkdir -p "$work/read/fless" "$work/read/line64" "$work/read/tail1g"
cp "$root/resources/fless.txt" "$work/read/fless/"
{
    head -c $((64 << 20)) /dev/zero | tr '\0' 'a'
    echo
} >"$work/read/line64/fless.txt"
{
    cat "$root/resources/fless.txt"
    # yes ends on the closed pipe; that is how it is meant to stop.
    { yes Uelzecht || true; } | head -c $((1 << 30))
} >"$work/read/tail1g/fless.txt"

echo "Reading: benchmarks ..." >&2
"$read_bench_program" fless="$work/read/fless" line64="$work/read/line64" tail1g="$work/read/tail1g" \
    --benchmark_filter='^(ReadRivers|ReadLoop)/|^(KeepLoop|ParseRivers)/(fless|line64)$' \
    --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.1 \
    --benchmark_out="$work/read.json" --benchmark_out_format=json >/dev/null 2>"$work/read.log" ||
    fail "read-bench failed: $(tail -n 5 "$work/read.log")"

# bench_value FILE NAME [FIELD]: the median of benchmark NAME in nanoseconds, or its counter FIELD; fails
# when the file has no such figure.
bench_value() {
    jq -e -r --arg name "$2" --arg field "${3:-}" '
        .benchmarks[] | select(.run_name == $name and .aggregate_name == "median")
        | if $field == "" then
              .real_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])
          else .[$field] end' "$1" || fail "no median of $2${3:+ ($3)} in $1"
}

rr_fless=$(bench_value "$work/read.json" ReadRivers/fless)
rr_line64=$(bench_value "$work/read.json" ReadRivers/line64)
rr_tail1g=$(bench_value "$work/read.json" ReadRivers/tail1g)
loop_fless=$(bench_value "$work/read.json" ReadLoop/fless)
loop_line64=$(bench_value "$work/read.json" ReadLoop/line64)
loop_tail1g=$(bench_value "$work/read.json" ReadLoop/tail1g)
keep_line64=$(bench_value "$work/read.json" KeepLoop/line64)
parse_fless=$(bench_value "$work/read.json" ParseRivers/fless)
parse_line64=$(bench_value "$work/read.json" ParseRivers/line64)
bytes_tail1g=$(bench_value "$work/read.json" ReadRivers/tail1g bytes_read)

r=$(ratio "$rr_fless" "$loop_fless")
row "ReadRivers fless.txt, us" "$(us "$rr_fless")" "read(2) loop" "$(us "$loop_fless")" "$r" "<=1.3" "$(within "$r" 1.3)"
row "  its parse alone (in memory), us" "$(us "$parse_fless")" "read(2) loop" "$(us "$loop_fless")" \
    "$(ratio "$parse_fless" "$loop_fless")" "" ""
# A reader that keeps a 64 MiB line must hold it: reading the file into one fresh buffer of its size is the floor.
r=$(ratio "$rr_line64" "$keep_line64")
row "ReadRivers 64 MiB line, ms" "$(ms "$rr_line64")" "read(2) into 64 MiB" "$(ms "$keep_line64")" "$r" "<=1.5" \
    "$(within "$r" 1.5)"
row "  the same, ms" "$(ms "$rr_line64")" "read(2) loop" "$(ms "$loop_line64")" \
    "$(ratio "$rr_line64" "$loop_line64")" "" ""
row "  its parse alone (in memory), ms" "$(ms "$parse_line64")" "read(2) loop" "$(ms "$loop_line64")" \
    "$(ratio "$parse_line64" "$loop_line64")" "" ""
r=$(ratio "$rr_tail1g" "$rr_fless")
row "ReadRivers fless.txt + 1 GiB, us" "$(us "$rr_tail1g")" "ReadRivers fless.txt" "$(us "$rr_fless")" "$r" \
    "<=1.25" "$(within "$r" 1.25)"
row "  the same, us" "$(us "$rr_tail1g")" "read(2) loop, 1 GiB" "$(us "$loop_tail1g")" \
    "$(ratio "$rr_tail1g" "$loop_tail1g")" "" ""
row "  bytes it read" "$(printf '%.0f' "$bytes_tail1g")" "file size" "$(stat -c %s "$work/read/tail1g/fless.txt")" \
    "" "" ""

# Peak RSS of a child that reads the 64 MiB line, over that of one that reads fless.txt.
base=$(cd "$work/read/fless" && "$read_peak_program")
line=$(cd "$work/read/line64" && "$read_peak_program")
read -r base_kib _ <<<"$base"
read -r line_kib line_bytes <<<"$line"
extra_kib=$((line_kib - base_kib))
r=$(ratio "$extra_kib" $((line_bytes / 1024)))
row "64 MiB line: peak RSS added, KiB" "$extra_kib" "the line, KiB" $((line_bytes / 1024)) "$r" "<=1.05" \
    "$(within "$r" 1.05)"
rm -rf "$work/read"

echo "fless-check: benchmarks ..." >&2
"$fless_check_bench_program" "$root/resources/fless.txt" --benchmark_repetitions=10 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.1 --benchmark_out="$work/check.json" --benchmark_out_format=json >/dev/null \
    2>"$work/check.log" || fail "fless-check-bench failed: $(tail -n 5 "$work/check.log")"
# The bounds: the shipped file, LF CR line ends and a 10 MiB line cost about what the parse does; a file full
# of faults costs its findings' wording and suggestions on top.
declare -A check_target=([shipped]=2.5 [place10m]=3 [lfcr]=3 [faults]=100)
for input in shipped place10m lfcr faults; do
    check=$(bench_value "$work/check.json" "CheckRivers/$input")
    parse=$(bench_value "$work/check.json" "ParseRivers/$input")
    r=$(ratio "$check" "$parse")
    bound=${check_target[$input]}
    row "fless-check $input, us" "$(us "$check")" "the quiz's parse" "$(us "$parse")" "$r" "<=$bound" \
        "$(within "$r" "$bound")"
done
# Instructions of one call under callgrind, which settle the bounds where the timings of a shared machine
# cannot: the 10 MiB line, whose bound is far from its figure, is left to the timings above.
if command -v valgrind >/dev/null; then
    echo "fless-check: instruction counts under callgrind ..." >&2
    # count KIND INPUT: a tenth of the difference between 11 calls and 1, which leaves out the start-up and
    # the one-time tables.
    count() {
        local times counts=()
        for times in 1 11; do
            valgrind --tool=callgrind --callgrind-out-file="$work/count.callgrind" "$fless_check_count_program" \
                "$root/resources/fless.txt" "$1" "$2" "$times" >/dev/null 2>"$work/count.log" ||
                fail "fless-check-count $1 $2 $times failed: $(tail -n 5 "$work/count.log")"
            counts+=("$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$work/count.callgrind")")
            [ -n "${counts[-1]}" ] || fail "no instruction count in $work/count.callgrind"
        done
        echo $(((counts[1] - counts[0]) / 10))
    }
    for input in shipped lfcr faults; do
        check=$(count check "$input")
        parse=$(count parse "$input")
        r=$(ratio "$check" "$parse")
        bound=${check_target[$input]}
        row "fless-check $input, instructions" "$check" "the quiz's parse" "$parse" "$r" "<=$bound" \
            "$(within "$r" "$bound")"
        read=$(count read "$input")
        row "  the parser reading every line" "$read" "the quiz's parse" "$parse" "$(ratio "$read" "$parse")" "" ""
        keep=$(count keep "$input")
        row "  and keeping each with its word" "$keep" "the quiz's parse" "$parse" "$(ratio "$keep" "$parse")" "" ""
    done
else
    echo "fless-check: no valgrind, so no instruction counts" >&2
fi
row "  findings in faults" "$(printf '%.0f' "$(bench_value "$work/check.json" CheckRivers/faults findings)")" \
    "file bytes" "$(printf '%.0f' "$(bench_value "$work/check.json" CheckRivers/faults file_bytes)")" "" "" ""
report=$(bench_value "$work/check.json" CheckRivers/place10m report_bytes)
r=$(ratio "$report" 4096)
row "  report on the 10 MiB line, bytes" "$(printf '%.0f' "$report")" "4 KiB" 4096 "$r" "<=1" "$(within "$r" 1)"

echo "Per click: benchmarks ..." >&2
QT_QPA_PLATFORM=offscreen "$click_bench_program" "$work/quiz" --benchmark_repetitions=10 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 --benchmark_out="$work/click.json" --benchmark_out_format=json >/dev/null \
    2>"$work/click.log" || fail "click-bench failed: $(tail -n 5 "$work/click.log")"
memory_click=$(bench_value "$work/click.json" MemoryFormClick)
window_click=$(bench_value "$work/click.json" WindowClick)
repainted_click=$(bench_value "$work/click.json" WindowClickRepainted)
row "bButtonClick, offscreen window, ns" "$(printf '%.0f' "$window_click")" "in-memory controls" \
    "$(printf '%.0f' "$memory_click")" "$(ratio "$window_click" "$memory_click")" "" ""
row "  slot and repaint, ns" "$(printf '%.0f' "$repainted_click")" "in-memory controls" \
    "$(printf '%.0f' "$memory_click")" "$(ratio "$repainted_click" "$memory_click")" "" ""

echo "Judging long values: benchmarks ..." >&2
mkdir "$work/judge"
QT_QPA_PLATFORM=offscreen "$judge_bench_program" "$root/resources/fless.txt" "$work/judge" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
    --benchmark_out="$work/judge.json" --benchmark_out_format=json >/dev/null 2>"$work/judge.log" ||
    fail "judge-bench failed: $(tail -n 5 "$work/judge.log")"
judge_1k=$(bench_value "$work/judge.json" Judge/1KiB/real_time)
for length in 1KiB 1MiB 10MiB; do
    judge=$(bench_value "$work/judge.json" "Judge/$length/real_time")
    row "Judging a $length value, ms" "$(ms "$judge")" "a 1 KiB value" "$(ms "$judge_1k")" \
        "$(ratio "$judge" "$judge_1k")" "" ""
done
rm -rf "$work/judge"

# The table, headed by when and on what machine it was measured.
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs ($(grep -m 1 '^model name' /proc/cpuinfo | cut -d: -f2- |
    sed 's/^ *//')), $(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo) memory"
printf '%-34s %14s  %-22s %14s %7s %8s %4s\n' Figure Value Peer "Peer value" Ratio Target Met
for line in "${rows[@]}"; do
    echo "$line"
done
