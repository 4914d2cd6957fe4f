#pragma once

#include "game/shop/ItemData.h"
#include <vector>

namespace skyrowan {

/// Holds a level's reward until it is presented.
// TODO(rewards): everything.
class LevelStartRewardHelper {
public:
    static LevelStartRewardHelper& instance() {
        static LevelStartRewardHelper one;
        return one;
    }
    void setReward(const std::vector<Ref<ItemData>>&) {}
    void resetReward() {}
};

} // namespace skyrowan
