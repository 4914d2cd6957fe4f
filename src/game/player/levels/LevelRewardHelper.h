#pragma once

#include "game/player/contracts/RewardContract.h"

#include <string>

namespace skyrowan {

/// Knows and pays what some levels give when they are first won: "levelsRewards" of the platform settings.
class LevelRewardHelper {
public:
    LevelRewardHelper() = delete;

    /// Adds the level's reward to the record, which it makes if need be. Without a reward the record stays as it is.
    static Ref<RewardContract> getLevelReward(const std::string& realm, int levelId, RewardContract* reward = nullptr);
    /// Credits the save after a first win; none when there was nothing to credit.
    static Ref<RewardContract> chargeLevelReward(const std::string& realm, int levelId);
    static bool isNodeHasReward(const std::string& realm, int levelId);
};

} // namespace skyrowan
