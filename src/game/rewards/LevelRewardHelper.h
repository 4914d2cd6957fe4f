#pragma once

#include "game/player/contracts/RewardContract.h"
#include <string>

namespace skyrowan {

/// Knows and pays the configured rewards of levels.
// TODO(rewards): everything.
class LevelRewardHelper {
public:
    static Ref<RewardContract> getLevelReward(const std::string& /*realm*/, int /*level*/, RewardContract* reward) {
        return reward;
    }
    static Ref<RewardContract> chargeLevelReward(const std::string& /*realm*/, int /*level*/) { return nullptr; }
};

} // namespace skyrowan
