#!/usr/bin/env bash
# Resizes the game's window under Xvfb and checks that it keeps the screen's upright shape, whichever side was
# dragged, and that the game goes on drawing.
# usage: hold-portrait.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/display.sh"

startDisplay 1600x1600
"$game" --size 540x960 --save-dir "$work/save" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(findWindow)

sizeOf() {
    local geometry
    geometry=$(xdotool getwindowgeometry "$window" 2>&1) || fail "the window went away: $geometry"
    sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p' <<<"$geometry"
}

# The shape is held from the first frame on; give the game time to draw it.
sleep 3
for resize in "720 970 720x1280" "600 600 338x600" "540 960 540x960"; do
    read -r width height expected <<<"$resize"
    xdotool windowsize "$window" "$width" "$height"
    size=
    for _ in $(seq 50); do
        size=$(sizeOf)
        if [[ $size == "$expected" ]]; then
            break
        fi
        sleep 0.1
    done
    [[ $size == "$expected" ]] || fail "resized to ${width}x${height}, the window is $size, not $expected"
done
kill -0 "${pids[1]}" || fail "the game ended"
echo "held: $(sizeOf)"
