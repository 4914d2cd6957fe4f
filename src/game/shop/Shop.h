#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"
#include "game/shop/ShopItem.h"

#include <string>

namespace skyrowan {

/// What the screens, the level's offers, the boosters and the rewards ask of the shop's catalogue: its items and
/// their prices, and buying one for coins or soft currency. The shop (`ShopMobile`, through `ShopMobile::answerShop`,
/// given by `assembleContext`) answers it; in a context not given its answer, these harmless answers stand: the
/// catalogue is empty, every price is 0 and a purchase calls back with null at once.
class Shop : public Service {
public:
    // The types of a purchase.
    static constexpr int TYPE_LOBBY = 0;
    static constexpr int TYPE_IN_GAME = 1;

    virtual ~Shop() = default;

    /// Does not call back when the request fails.
    virtual void getShopItems(Callback<> /*onComplete*/ = {}) {}
    /// Merges the "shopItems" of a reply into the records that callers may already hold.
    virtual void updateItemsPackages(const Value& /*data*/) {}
    virtual bool isInitialized() { return false; }

    /// None when the item, or that record of it, is missing; the prices are then 0.
    virtual Ref<ShopItem> getItemById(int /*id*/, bool /*inGame*/ = false) { return nullptr; }
    virtual int getItemPrice(int /*id*/ = 0, int /*type*/ = TYPE_LOBBY, int /*step*/ = 0) { return 0; }
    virtual int getSoftItemPrice(int /*id*/ = 0) { return 0; }

    /// One at a time. Offline it shows an alert, and short of coins the bank; then it calls back with null.
    virtual void buyItem(int /*id*/, int /*count*/ = 1, Callback<const Value&> onReply = {},
                         const std::string& /*calledFrom*/ = {}, int /*type*/ = TYPE_LOBBY, int /*specialItem*/ = 0,
                         int /*step*/ = -1) {
        onReply(nullptr);
    }
    /// Calls back with null at every failure. It only pays: the caller hands over what was bought.
    virtual void buyItemBySoft(int /*id*/, int /*count*/, Callback<const Value&> onReply,
                               const std::string& /*calledFrom*/ = {}, int /*type*/ = TYPE_LOBBY) {
        onReply(nullptr);
    }
    /// For the connector, once the price is paid: takes an item with price steps to its next.
    virtual void itemBought(ShopItem* /*record*/) {}
};

} // namespace skyrowan
