#pragma once

#include "game/shop/ItemData.h"
#include "game/shop/ShopItem.h"

namespace skyrowan {

/// A shop item that comes with a second one.
// TODO(shop): everything.
class ShopItemOffer : public Record<ShopItemOffer, ShopItem> {
public:
    Ref<ItemData> bonusItem;
};

} // namespace skyrowan
