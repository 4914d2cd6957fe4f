#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class RewardContract;

/// The reward that the answer to a won level brings: credited to the realm, the reward box or the bonus level, or set
/// aside for the presentation that adds it to the balances.
class ReplyReward {
public:
    ReplyReward() = delete;

    /// Credits the reward of the reply, and returns the part that was set aside, if any.
    static Ref<RewardContract> take(const Value& reply);
    /// Holds the set-aside reward back from the balances shown, which its presentation brings it into.
    static void holdBack(const RewardContract& reward);

private:
    static Ref<RewardContract> setRewardAside(const Value& reward);
    static void creditCoins(int coins);
    static void creditSoftCurrency(double soft);
};

} // namespace skyrowan
