#pragma once

#include "game/player/contracts/ItemContract.h"

#include <string>
#include <vector>

namespace skyrowan {

/// What a level, a reward box, a quest or a bonus level pays.
class RewardContract : public Record<RewardContract> {
public:
    static constexpr std::string_view REASON_UNKNOWN = "unknown";
    static constexpr std::string_view REASON_REWARD_BOX = "rewardBox";
    static constexpr std::string_view REASON_QUEST = "quest";
    static constexpr std::string_view REASON_LEVEL = "level";

    static void describe(Members<RewardContract>& members);
    /// A negative number of coins binds as 0.
    void fromObject(const Value& object, bool validate = false) override;

    std::string reason{REASON_UNKNOWN};
    unsigned coins = 0;
    Ref<ItemContract> item;
    std::vector<Ref<ItemContract>> items;
    int stars = 0;
    double soft = 0;
};

} // namespace skyrowan
