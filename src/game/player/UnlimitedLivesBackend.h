#pragma once

#include "engine/core/Value.h"

#include <string_view>

namespace skyrowan {

class UnlimitedLivesContract;

/// Decides when unlimited lives are offered, and when a grant of them begins and ends.
class UnlimitedLivesBackend {
public:
    static constexpr int SHOP_ITEM_ID = 135;

    UnlimitedLivesBackend() = delete;

    /// The grant that holds from now on, or none. A new one begins only for a given realm. `lul` is the last unlocked
    /// level of the regular map.
    static Ref<UnlimitedLivesContract> update(UnlimitedLivesContract* grant, int lives, int lul,
                                              std::string_view realm = {}, int levelId = 0,
                                              bool forBuyAfterLivesUpdate = false);
    /// `SHOP_ITEM_ID` when unlimited lives should be offered, otherwise -1.
    static int getShopItemId(const UnlimitedLivesContract* grant, int lives, int lul, std::string_view realm = {},
                             int levelId = 0);
    /// The game setting "unlimitedLives" as it was at the first call.
    static const Value& config();
};

} // namespace skyrowan
