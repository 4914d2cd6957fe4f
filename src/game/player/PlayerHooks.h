#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

namespace skyrowan {

class ItemContract;

/// What the player's model tells the folders above it, and asks of them: the ad module hears of the last life lost,
/// the boosters take their counts when an item count changes, and the shop knows the kind of an item. Every program's
/// context answers it (`assembleContext`); unanswered, nothing hears and the shop knows no item.
class PlayerHooks : public Service {
public:
    virtual void lastLifeLost() {}
    virtual void boosterCountsChanged() {}
    /// The item of the shop's type and relation for the id, or none for an id that the shop does not know.
    virtual Ref<ItemContract> shopItem(int /*id*/, int /*count*/) { return nullptr; }
};

} // namespace skyrowan
