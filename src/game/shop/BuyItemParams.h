#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

namespace skyrowan {

/// One purchase for coins, while it is on its way.
struct BuyItemParams {
    int itemId = -1;
    int count = 1;
    /// Which of the item's two records is bought.
    int type = 0;
    Callback<const Value&> callback;
    std::string calledFrom;
    /// The special booster that the level offered; 0 for none.
    int isSpecialItem = 0;
    /// Of a bonus level's play-ons.
    int step = -1;
    std::string realm;
    /// Known once it has been paid.
    std::optional<int> price;
};

} // namespace skyrowan
