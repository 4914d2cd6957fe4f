#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// A count of a shop item or, with a negative id, of a currency.
class ItemData : public Object {
public:
    static constexpr int REWARD_TYPE_COINS = -1;
    static constexpr int REWARD_TYPE_SOFT = -2;
    static constexpr int REWARD_TYPE_STARS = -3;

    void construct(int itemId = REWARD_TYPE_COINS, int itemCount = 0) {
        id = itemId;
        count = itemCount;
    }

    int id = REWARD_TYPE_COINS;
    int count = 0;
};

} // namespace skyrowan
