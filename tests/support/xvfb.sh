# Sourced by the tests that need a display of their own. start_xvfb DIR starts Xvfb on a free display, which it
# learns through -displayfd so that parallel runs never collide, adds its process to the array `pids` and
# exports DISPLAY; it calls `fail` when the server does not come up.
start_xvfb() {
    local dir=$1
    exec 3>"$dir/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    exec 3>&-
    [ -s "$dir/display" ] || fail "Xvfb did not start: $(cat "$dir/xvfb.log")"
    export DISPLAY=:$(head -n 1 "$dir/display")
}
