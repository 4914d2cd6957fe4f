/*
 * Turns a chip fresh from a spawn point into a marked candy by testing and then drawing on the one
 * supply that the level's record keeps beside its count.
 */
#include "game/board/MarkedCandies.h"

#include "game/board/ChipKinds.h"
#include "game/session/Context.h"

namespace skyrowan {

MarkedCandies& MarkedCandies::ofLevel() {
    return context().level().one<MarkedCandies>();
}

void MarkedCandies::takeSpawned(Chip& spawned, std::string_view spawnCode) {
    MarkedCandies& candies = ofLevel();
    const bool isDue = !context().level().endGameInitialized && Spawns::isDue(candies.supply, candies.count);
    if (isDue && spawnCode == SPAWN_CODE && Spawns::isPlaceholder(&spawned)) {
        Spawns::take(candies.supply, spawned, ChipKinds::MARKED_CANDY);
    }
}

} // namespace skyrowan
