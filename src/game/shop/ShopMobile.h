#pragma once

#include "engine/core/Callback.h"
#include "game/shop/ShopItem.h"

namespace skyrowan {

/// The item catalogue.
// TODO(shop): everything.
class ShopMobile {
public:
    bool isPurchaseAvaliable() const { return false; }
    void buyItem(int /*id*/, int /*count*/, Callback<const Value&> onReply, const std::string& /*place*/,
                 int /*type*/) {
        onReply(Value());
    }
    static ShopMobile& getInstance() {
        static ShopMobile one;
        return one;
    }
    Ref<ShopItem> getItemById(int /*id*/, bool /*inLevel*/ = false) const { return nullptr; }
    int getItemPrice(int /*id*/, int /*type*/, int /*step*/) const { return 0; }
    int getSoftItemPrice(int /*id*/) const { return 0; }
    void itemBought(ShopItem*) {}
    void updateItemsPackages(const Value&) {}
    bool isInitialized() const { return true; }
    void getShopItems(Callback<> onComplete) { onComplete(); }
};

} // namespace skyrowan
