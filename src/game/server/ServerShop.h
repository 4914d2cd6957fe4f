#pragma once

#include "game/player/Ledger.h"
#include "game/session/Service.h"

namespace skyrowan {

/// What the connector's purchase asks of the store: whether it sells an item, the item's prices, and the goods that a
/// bought item puts into the trade. The store answers it; its null implementation sells nothing.
class ServerShop : public Service {
public:
    /// `inLevel` for the item as it is sold in a level.
    virtual bool sellsItem(int /*itemId*/, bool /*inLevel*/) { return false; }
    /// In coins, at the step of a price that rises; 0 for an item that the store doesn't sell.
    virtual double itemPrice(int /*itemId*/, int /*type*/, int /*step*/) { return 0; }
    virtual double softItemPrice(int /*itemId*/) { return 0; }
    /// Puts the item's units and those of its offer's bonus into the trade, leaving out the item's own where
    /// `withoutItself`, and the store's note of the purchase for when the trade is delivered.
    virtual void addGoods(Ledger::Trade& /*trade*/, int /*itemId*/, bool /*inLevel*/, bool /*withoutItself*/) {}
};

} // namespace skyrowan
