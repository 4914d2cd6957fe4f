#pragma once

#include "game/shop/ItemAddMoves.h"

namespace skyrowan {

/// Moves after which the level is won.
// TODO(shop): everything.
class ItemGuaranteed : public ItemAddMoves {
public:
};

} // namespace skyrowan
