#pragma once

#include "game/board/Spawns.h"

#include <string_view>

namespace skyrowan {

struct Chip;

/// The level's time bombs on the board: how many stand, which the boss reads, and when a spawn point may bring the
/// next.
struct TimeBombs {
    /// The level's, in its session; made when first asked.
    static TimeBombs& ofLevel();
    /// How many of the level's time bombs stand.
    static int standing();
    /// The time bombs' rule for a chip just spawned (`SpawnTakers`): while the level goes on, no boss makes bombs and
    /// the supply is due with the bombs that stand, the placeholder becomes a time bomb.
    static void takeSpawned(Chip& spawned, std::string_view spawnCode);

    /// A bomb is made, and stands until it is destroyed; it leaves the count once, which never falls below none.
    void joins() noexcept { ++count; }
    void leaves() noexcept;

    int count = 0;
    Spawns::Supply supply;
    /// A boss that throws bombs turns the spawning off while it lives.
    bool isBossCreated = false;
};

} // namespace skyrowan
