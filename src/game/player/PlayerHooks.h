#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class ItemContract;

/// What the player's model tells the folders above it, and asks of them: the ad module hears of the last life lost,
/// the boosters take their counts when an item count changes, and the shop knows the kind of an item. Each of those
/// fills in its own as the program loads; while one is empty its call does nothing, and the question of an item's
/// kind answers none.
class PlayerHooks {
public:
    static inline void (*lastLifeLost)() = nullptr;
    static inline void (*boosterCountsChanged)() = nullptr;
    /// The item of the shop's type and relation for the id, or none for an id that the shop does not know.
    static inline Ref<ItemContract> (*shopItem)(int id, int count) = nullptr;

    PlayerHooks() = delete;
};

} // namespace skyrowan
