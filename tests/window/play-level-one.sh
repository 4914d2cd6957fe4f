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

# Dialogs that can stand over the board, by the places of their close buttons at 540x960. A sweep that runs out of
# moves meets the offer of more moves, and a slide that lands on one of its buttons opens the coin bank, where the next
# slides would buy coins for ever: so the bank is closed as soon as the journal tells that it opened (which it tells as
# the bank starts to come in), and both are closed before each row, which refuses the offer and loses the level. Either
# place, touched over the board, the HUD or the offer alone, does nothing.
bankOpenings() { grep -c '"event":"bankOpen"' "$journal" || true; }
closeDialogs() {
    click 486 131
    click 488 272
}
closeAnOpenBank() {
    if (($(bankOpenings) > banks)); then
        banks=$(bankOpenings)
        sleep 1
        closeDialogs
    fi
}

# Level 1's board at 540x960: 7 columns and 7 rows of cells 55.7 pixels apart. Every neighbouring pair is tried in
# turn, so the tutorial's forced swap is found as well as the matches; a refused swap only costs time. The place of
# the tutorial's "Got it!" button is touched before each row. The sweep ends by itself well within the test's time.
decided() { journalHas winLevel || journalHas looseLevel; }
banks=$(bankOpenings)
deadline=$((SECONDS + 600))
for _ in $(seq 20); do
    for row in 0 1 2 3 4 5 6; do
        click 417 572
        closeDialogs
        for column in 0 1 2 3 4 5 6; do
            if decided || ((SECONDS > deadline)); then
                break 3
            fi
            closeAnOpenBank
            x=$((103 + column * 557 / 10))
            y=$((390 + row * 558 / 10))
            if ((column < 6)); then
                slide $x $y $((x + 56)) $y
                closeAnOpenBank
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
    closeDialogs
    sleep 1
done
! journalHas purchaseProcessStart || fail "the sweep bought something in the store"
decided || fail "level 1 was not decided"
journalHas winLevelScore || journalHas looseLevelScore || fail "the result has no score"

[[ -s $work/sound ]] || fail "no sound was played"
[[ -n $(head -c 4000000 "$work/sound" | tr -d '\000' | head -c 1) ]] || fail "the sound was silent"
echo "level 1: $(grep -o '"event":"\(winLevel\|looseLevel\)","data":{[^}]*}' "$journal" | head -n 1)"
