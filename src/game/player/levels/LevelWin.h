#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace skyrowan {

class RewardContract;

/// What a won level pays.
struct LevelWin {
    /// Writes the result, the life that comes back and the level's first-win rewards into the save.
    static LevelWin record(int level, int scores, int stars, const std::string& realm);

    /// All that is shown to the player; none when there is nothing.
    Ref<RewardContract> reward;
    /// The balances of the save were raised.
    bool hasChargedCurrency = false;
};

} // namespace skyrowan
