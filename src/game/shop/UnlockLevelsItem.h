#pragma once

#include "game/shop/ShopItem.h"

namespace skyrowan {

/// The item that opens a locker, priced by the locker's level.
// TODO(shop): the prices and the bonus item.
class UnlockLevelsItem : public Record<UnlockLevelsItem, ShopItem> {
public:
    void setLevelId(int /*levelId*/) {}
};

} // namespace skyrowan
