#pragma once

#include "game/player/contracts/RewardContract.h"
#include <string>

namespace skyrowan {

/// Knows the reward boxes of the map.
// TODO(rewards): everything.
class RewardBoxHelper {
public:
    static Ref<RewardContract> getLevelReward(const std::string& /*realm*/, int /*level*/) { return nullptr; }
    static void setReward(int /*coins*/) {}
};

} // namespace skyrowan
