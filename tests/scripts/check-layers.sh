#!/usr/bin/env bash
# Runs check-layers over small trees of its own: with the real order of folders, but an exception list of each case's.
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED(pass|fail) MESSAGE-OR-EMPTY EXCEPTIONS FILE:INCLUDE...
case_() {
    local name=$1 expected=$2 message=$3 exceptions=$4
    shift 4
    local tree=$work/$name
    mkdir -p "$tree/scripts" "$tree/src/engine" "$tree/src/foundation" "$tree/src/game"
    awk -v list="$exceptions" '
        /^    cat <<.EOF.$/ { print; n = split(list, lines, ";"); for (i = 1; i <= n; i++) if (lines[i] != "") print lines[i]; skip = 1; next }
        skip && /^EOF$/ { skip = 0 }
        !skip' "$script" >"$tree/scripts/check-layers"
    # A case that lists exceptions may allow more than the real list, which may allow none.
    if [[ -n ${allowed:-} ]]; then
        sed -i "s/^max_exceptions=.*/max_exceptions=$allowed/" "$tree/scripts/check-layers"
    fi
    chmod +x "$tree/scripts/check-layers"
    local pair file include
    for pair in "$@"; do
        file=${pair%%:*} include=${pair#*:}
        mkdir -p "$(dirname "$tree/src/game/$file")"
        # An include of the engine is named as it is written; every other is of the game.
        [[ $include == engine/* ]] || include=game/$include
        echo "#include \"$include\"" >>"$tree/src/game/$file"
    done
    local output status
    output=$("$tree/scripts/check-layers" 2>&1)
    status=$?
    if [[ $expected == pass && $status -ne 0 ]] || [[ $expected == fail && $status -eq 0 ]]; then
        echo "FAIL $name: expected $expected, got status $status: $output"
        failures=$((failures + 1))
    elif [[ -n $message && $output != *"$message"* ]]; then
        echo "FAIL $name: expected the message \"$message\" in: $output"
        failures=$((failures + 1))
    else
        echo "ok $name"
    fi
}

case_ downward pass "" "" \
    level/screen/A.cpp:field/model/B.h field/model/B.h:session/Context.h rules/C.cpp:field/model/B.h
case_ upward fail "field stands below level, so it may not include level/screen/A.h" "" \
    field/match/B.cpp:level/screen/A.h
case_ upward-from-the-bottom fail "session stands below shell" "" session/Context.cpp:shell/Main.h
allowed=1 case_ listed pass "" "# field -> level: a reason;field/match/B.cpp level/screen/A.h" field/match/B.cpp:level/screen/A.h
allowed=1 case_ listed-for-another-file fail "field stands below level" "field/match/C.cpp level/screen/A.h" \
    field/match/B.cpp:level/screen/A.h field/match/C.cpp:level/screen/A.h
allowed=1 case_ stale fail "no longer included, remove the exception field/match/B.cpp level/screen/A.h" \
    "field/match/B.cpp level/screen/A.h" field/match/B.cpp:field/model/C.h
# A subfolder stands where its top folder stands.
case_ a-subfolder-with-its-folder pass "" "" realms/managers/A.cpp:map/B.h realms/A.cpp:realms/dialogs/B.h
case_ below-a-subfolder fail "map stands below realms, so it may not include realms/managers/B.h" "" \
    map/markers/A.cpp:realms/managers/B.h
# A body is judged where its header stands, however high its folder's layer: the class depends on what it includes.
case_ a-body-with-its-header fail "ui stands below map, so it may not include map/M.h" "" \
    ui/panels/HUDPanelController.h:session/Context.h ui/panels/HUDPanelController.cpp:map/M.h
case_ a-body-without-a-header pass "" "" bank/B.cpp:map/M.h
# So is a front's: what shell's fronts need from above, start-up puts into them.
case_ a-front-with-its-header fail "shell stands below map, so it may not include map/M.h" "" \
    shell/Main.h:session/Context.h shell/Main.cpp:map/M.h
case_ start-up-puts-the-fronts-together pass "" "" app/startup/Assembly.cpp:map/M.h app/startup/Assembly.cpp:shell/Main.h
case_ a-body-apart-from-its-header fail "a body lies beside its header, src/game/realms/managers/R.h" "" \
    realms/managers/R.h:session/Context.h realms/R.cpp:session/Context.h
# The board's model stands below everything that shows it, and includes nothing that draws, sounds or tweens.
case_ the-board-on-plain-data pass "" "" board/Board.cpp:session/Context.h board/Board.h:engine/core/Object.h \
    board/Board.h:engine/time/Clock.h field/match/FieldMobile.h:board/Board.h
case_ the-board-shows-nothing fail "the board's model shows nothing" "" board/Board.h:engine/display/Sprite.h
case_ the-board-tweens-nothing fail "the board's model shows nothing" "" board/Fall.cpp:engine/time/Tween.h
case_ the-board-sounds-nothing fail "the board's model shows nothing" "" board/Turn.cpp:engine/audio/Sound.h
case_ the-board-below-its-views fail "board stands below field, so it may not include field/effects/E.h" "" \
    board/Board.cpp:field/effects/E.h
case_ the-board-below-the-shell fail "board stands below shell" "" board/Turn.cpp:shell/sound/SoundManager.h
case_ unknown-folder fail "the folder is not in the order of check-layers" "" nowhere/A.cpp:session/Context.h
case_ engine-includes-game fail "the engine knows nothing of the game" "" ../engine/A.cpp:session/Context.h
# One listed include more than the script allows, each of them there.
limit=$(sed -n 's/^max_exceptions=//p' "$script")
many="# field -> level: a reason" includes=()
for ((i = 0; i <= limit; i++)); do
    many+=";field/match/B$i.cpp level/screen/A.h" includes+=("field/match/B$i.cpp:level/screen/A.h")
done
case_ more-than-the-limit fail "$((limit + 1)) includes against the order, at most $limit" "$many" "${includes[@]}"
case_ at-the-limit pass "" "${many%;*}" "${includes[@]:0:limit}"

# The first table of docs/architecture.md shows the same order: a row for each layer, in turn, naming its first place.
doc=$(dirname "$script")/../docs/architecture.md
source <(sed -n '/^layers=(/,/^)/p' "$script")
table=$(sed -n '/^| | folder |/,/^$/{p;/^$/q}' "$doc")
rows=$(grep -cE '^\| [0-9]+ \|' <<<"$table")
if ((rows != ${#layers[@]})); then
    echo "FAIL the table of architecture.md has $rows layers, check-layers ${#layers[@]}"
    failures=$((failures + 1))
fi
for i in "${!layers[@]}"; do
    read -r first _ <<<"${layers[$i]}"
    name=$(basename "${first%.*}")
    if ! grep -qE "^\| $((i + 1)) \|[^|]*$name" <<<"$table"; then
        echo "FAIL row $((i + 1)) of the table of architecture.md does not name $first"
        failures=$((failures + 1))
    fi
done

exit $((failures > 0))
