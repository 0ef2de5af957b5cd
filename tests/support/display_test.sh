# Sourced by the tests that run the program on an X server of their own, after they set `test_name`. Gives
# them `work`, a temporary folder removed at the end; `pids`, processes ended at the end; `fail MESSAGE`,
# which reports what the program printed into $work/program.log; and `start_xvfb`.
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($test_name): $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "--- what the program printed:" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}

# Starts Xvfb on a free display, which it learns through -displayfd so that parallel runs never collide, and
# exports DISPLAY. Without -noreset the server would drop a keyboard layout set before the program connects.
start_xvfb() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    exec 3>&-
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(head -n 1 "$work/display")
}
