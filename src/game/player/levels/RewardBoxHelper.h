#pragma once

#include "engine/core/ObjectIds.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/RewardBoxData.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Knows the piggy banks of the main map, and the coins of the one that is due.
class RewardBoxHelper : public UnkeyedObject {
public:
    /// The box of a level that was just won for the first time, or none. Level 0 is the last won.
    static Ref<RewardContract> getLevelReward(const std::string& realm, int levelId = 0);
    struct RewardBox {
        /// The coins of the piggy bank that is due.
        int reward = 0;
    };
    /// The game's.
    static RewardBox& rewardBox();

    const std::vector<Ref<RewardBoxData>>& rewardBoxesData() const { return _boxes; }
    bool hasBoxAt(int levelId) const;
    void updateData();

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    RewardBoxHelper() { updateData(); }

    std::vector<Ref<RewardBoxData>> _boxes;
};

} // namespace skyrowan
