#pragma once

#include "game/board/Spawns.h"

#include <string_view>

namespace skyrowan {

struct Chip;

/// The level's marked candies on the board: how many stand, and when a spawn point of theirs may bring the next. A
/// strike that reaches a candy ends the wait for the next at once (`Blows::strikeScoring`).
struct MarkedCandies {
    /// The code of the spawn points that bring candies.
    static constexpr std::string_view SPAWN_CODE = "5";

    /// The level's, in its session; made when first asked.
    static MarkedCandies& ofLevel();
    /// The candies' rule for a chip just spawned (`SpawnTakers`): at a spawn point of their code, while the level goes
    /// on and the supply is due with the candies that stand, the placeholder becomes a candy.
    static void takeSpawned(Chip& spawned, std::string_view spawnCode);

    /// Built and not yet destroyed, never below 0.
    int count = 0;
    /// A candy may come at once, until one has come.
    Spawns::Supply supply{.wait = -1};
};

} // namespace skyrowan
