/*
 * Turns a plain ball just spawned into a time bomb when the supply is due, judged by the level's
 * shared count of standing bombs.
 */
#include "game/board/TimeBombs.h"

#include "game/board/ChipKinds.h"
#include "game/session/Context.h"

namespace skyrowan {

TimeBombs& TimeBombs::ofLevel() {
    return context().level().one<TimeBombs>();
}

int TimeBombs::standing() {
    return ofLevel().count;
}

void TimeBombs::takeSpawned(Chip& spawned, std::string_view /*spawnCode*/) {
    TimeBombs& bombs = ofLevel();
    const bool isDue =
        !context().level().endGameInitialized && !bombs.isBossCreated && Spawns::isDue(bombs.supply, bombs.count);
    // Taking the ball restarts the wait but leaves the count alone, which rises when the bomb
    // joins.
    if (isDue && Spawns::isPlaceholder(&spawned)) {
        Spawns::take(bombs.supply, spawned, ChipKinds::TIMEBOMB);
    }
}

void TimeBombs::leaves() noexcept {
    if (count > 0) {
        --count;
    }
}

} // namespace skyrowan
