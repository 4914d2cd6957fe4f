#!/usr/bin/env bash
# Plays level 1 from an empty save in a real window under Xvfb, with nothing but the mouse, through to its result,
# and checks that the level was decided and that sound was played.
# usage: play-level-one.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/display.sh"
journal=$work/save/services.jsonl

journalHas() {
    [[ -f $journal ]] && grep -q "\"event\":\"$1\"" "$journal"
}

startDisplay 540x960

# The disk driver writes what the mixer plays into a file, so that sound can be heard without a sound card.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound "$game" --size 540x960 --save-dir "$work/save" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(findWindow)

click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.05
    xdotool click 1
    sleep 0.3
}

# A finger's slide: pressed, moved in steps that the game sees as frames, lifted.
slide() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.05
    xdotool mousedown 1
    sleep 0.05
    xdotool mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.05
    xdotool mousemove --window "$window" "$3" "$4"
    sleep 0.05
    xdotool mouseup 1
    sleep 0.3
}

# The comic goes page by page at a touch; a new player then stands in level 1.
for _ in $(seq 60); do
    if journalHas playLevel; then
        break
    fi
    click 270 480
    sleep 1
done
journalHas playLevel || fail "level 1 did not start"

# Level 1's board at 540x960: 7 columns and 7 rows of cells 55.7 pixels apart. Every neighbouring pair is tried in
# turn, so the tutorial's forced swap is found as well as the matches; a refused swap only costs time. The place of
# the tutorial's "Got it!" button is touched before each row, and so is the close button of the offer of more moves:
# a sweep that runs out of moves refuses them, and the level is lost, where its slides would otherwise land on the
# offer's button, open the bank and buy coins for ever.
decided() { journalHas winLevel || journalHas looseLevel; }
for _ in $(seq 20); do
    for row in 0 1 2 3 4 5 6; do
        click 417 572
        click 488 272
        for column in 0 1 2 3 4 5 6; do
            if decided; then
                break 3
            fi
            x=$((103 + column * 557 / 10))
            y=$((390 + row * 558 / 10))
            if ((column < 6)); then
                slide $x $y $((x + 56)) $y
            fi
            if ((row < 6)); then
                slide $x $y $x $((y + 56))
            fi
        done
    done
done
for _ in $(seq 30); do
    if decided; then
        break
    fi
    sleep 1
done
decided || fail "level 1 was not decided"
journalHas winLevelScore || journalHas looseLevelScore || fail "the result has no score"

[[ -s $work/sound ]] || fail "no sound was played"
[[ -n $(head -c 4000000 "$work/sound" | tr -d '\000' | head -c 1) ]] || fail "the sound was silent"
echo "level 1: $(grep -o '"event":"\(winLevel\|looseLevel\)","data":{[^}]*}' "$journal" | head -n 1)"
