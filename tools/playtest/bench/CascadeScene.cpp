#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/GVars.h"
#include "playtest/bench/Scenes.h"

namespace skyrowan {
namespace {

/// Beyond the first levels' tutorial and comic.
constexpr int LEVEL_ID = 5;
constexpr GridPoint FIRST_BOMB{4, 4};
constexpr GridPoint SECOND_BOMB{5, 4};

/// Its stars are out of reach, so that the cascade does not end in a win.
Value levelWithTwoBombs() {
    std::string map;
    for (const GridPoint cell : Grid<bool>(9).points()) {
        map += cell.y > 0 ? ";" : cell.x > 0 ? "|" : "";
        map += cell == FIRST_BOMB || cell == SECOND_BOMB ? "m5" : "b0";
    }
    const Value level = Json::parse(R"({"e": 1, "T": 1, "m": 30, "s": [1e8, 2e8, 3e8], "bC": 5, "c": "111111111"})");
    level.set("id", LEVEL_ID);
    level.set("M", map);
    return level;
}

bool isReadyForTurn() {
    return GVars::initialized() && GVars::state() == GameStates::READY_FOR_TURN;
}

Point centerOf(GridPoint cell) {
    return GVars::field()->getCellBounds(cell.x, cell.y)->center();
}

} // namespace

void playCascadeScene(FrameMeter& meter) {
    meter.launchIntoLevel(LEVEL_ID, levelWithTwoBombs());
    meter.await("the first turn", isReadyForTurn);
    meter.wait(1);
    meter.startMeasuring();
    meter.drag(centerOf(FIRST_BOMB), centerOf(SECOND_BOMB));
    if (isReadyForTurn()) {
        throw Error("The bombs were not swapped.");
    }
    meter.await("the end of the cascade", isReadyForTurn);
}

} // namespace skyrowan
