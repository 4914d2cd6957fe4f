#pragma once

#include "game/shop/ShopItemOffer.h"

namespace skyrowan {

/// Moves to play on with.
// TODO(shop): everything.
class ItemAddMoves : public ShopItemOffer {
public:
    int oldCost() const { return 0; }
    int movesToAdd() const { return 0; }
};

} // namespace skyrowan
