/*
 * Measures one turn on a plain level: two neighbouring bombs are swapped and the frames are
 * counted until the board takes a turn again. Launching and settling come before `startMeasuring`,
 * so they are left out.
 */
#include "engine/core/Error.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"
#include "playtest/bench/Scenes.h"
#include "playtest/driver/PlainLevel.h"

namespace skyrowan {
namespace {

constexpr GridPoint FIRST_BOMB{4, 4};
constexpr GridPoint SECOND_BOMB{5, 4};
constexpr PlacedChip BOMBS[] = {{FIRST_BOMB, "m5"}, {SECOND_BOMB, "m5"}};

bool isReadyForTurn() {
    return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
}

Point centerOf(GridPoint cell) {
    return context().level().field->getCellBounds(cell.x, cell.y)->center();
}

} // namespace

void playCascadeScene(FrameMeter& meter) {
    meter.launchIntoLevel(PLAIN_LEVEL_ID, plainLevelWith(BOMBS));
    meter.await("the first turn", isReadyForTurn);
    meter.wait(1);
    meter.startMeasuring();
    meter.drag(centerOf(FIRST_BOMB), centerOf(SECOND_BOMB));
    // A refused swap leaves the board ready; the wait below would then end at once and measure
    // nothing of a cascade.
    if (isReadyForTurn()) {
        throw Error("The bombs were not swapped.");
    }
    meter.await("the end of the cascade", isReadyForTurn);
}

} // namespace skyrowan
