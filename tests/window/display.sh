# Sourced by the window tests: a private X display, a game in it, and a clean-up of both at exit.
# Sets `work` (a temporary folder), `pids`, `DISPLAY`; gives `fail`, `startDisplay WxH` and `findWindow`.

work=$(mktemp -d)
pids=()

cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/game.log ]] && tail -n 20 "$work/game.log" >&2
    exit 1
}

startDisplay() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do
        if [[ -s $work/display ]]; then
            break
        fi
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

findWindow() {
    timeout 60 xdotool search --sync --onlyvisible --name '^Skyrowan$' | head -n 1 || fail "no window"
}
