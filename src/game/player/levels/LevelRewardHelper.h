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

    /// The soft currency that a soft-currency level pays when won; 0 for any other level.
    static double softCurrencyOf(int levelId, const std::string& realm, bool isOptional = false);
    /// That of the current level, when it has just been won for the first time.
    static double softCurrencyOfNewWin(const std::string& realm, bool isOptional = false);
};

} // namespace skyrowan
