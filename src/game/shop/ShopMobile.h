#pragma once

#include "game/shop/BuyItemParams.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class Context;

/// An item's two records; either may be missing.
struct ShopItemPackage {
    const Ref<ShopItem>& getItem(bool ingame) const { return ingame ? ingameItem : lobbyItem; }

    int id = -1;
    /// On the map and before a level.
    Ref<ShopItem> lobbyItem;
    Ref<ShopItem> ingameItem;
};

/// The catalogue of all that is bought with coins or soft currency, and the way to buy it.
class ShopMobile : public Object {
public:
    static constexpr int ITEM_LOLIPOP = 1;
    static constexpr int ITEM_EXTRA_MOVES = 2;
    static constexpr int ITEM_SWEET_TEETH = 3;
    static constexpr int ITEM_COLOR_BOMB = 5;
    static constexpr int ITEM_FREE_MOVE = 7;
    static constexpr int ITEM_EXTRA_TIME = 8;
    static constexpr int ITEM_SPECIAL = 9;
    static constexpr int ITEM_OPEN_EPISODE = 10;
    static constexpr int ITEM_GIFT_LIFE = 11;
    static constexpr int ITEM_LIFE = 12;
    static constexpr int ITEM_ADD_MOVES = 100;
    static constexpr int ITEM_3_EXTRA_MOVES = 101;
    static constexpr int ITEM_ADD_BOMB_TIME = 111;
    static constexpr int ITEM_DESTROY_LINE_VETRICAL = 120;
    static constexpr int ITEM_DESTROY_LINE_HORIZONTAL = 121;
    static constexpr int ITEM_BOMB_SELECTABLE = 122;
    static constexpr int ITEM_CANDY_BOMB = 123;
    static constexpr int ITEM_GOLD = 124;
    static constexpr int ITEM_GOLD_HARD = 125;
    static constexpr int ITEM_DAILY_JACKPOT = 126;
    static constexpr int ITEM_EXTRA_MOVES_OFFER = 127;
    static constexpr int ITEM_EXTRA_MOVES_INGAME = 128;
    static constexpr int ITEM_GUARANTEED_WIN = 129;
    static constexpr int ITEM_EXTRA_MOVES_BONUS_LEVEL_0 = 130;
    static constexpr int ITEM_EXTRA_MOVES_BONUS_LEVEL_1 = 131;
    static constexpr int ITEM_EXTRA_MOVES_BONUS_LEVEL_2 = 132;
    static constexpr int ITEM_EXTRA_MOVES_BONUS_LEVEL_3 = 133;
    static constexpr int ITEM_EXTRA_MOVES_BONUS_LEVEL_4 = 134;
    static constexpr int ITEM_UNLIMITED_LIVES = 135;
    static constexpr int ITEM_EXTRA_MOVES_INGAME_REALM = 136;
    static constexpr int ITEM_SKIP_JIGSAW = 137;
    static constexpr int ITEM_GOLD_50 = 150;
    static constexpr int ITEM_JIGSAW_PREVIEW_MODE = 160;
    static constexpr int ITEM_JIGSAW_EDGES_MODE = 161;

    /// Answers what the folders ask of the catalogue (`Shop`) in the context, with the context's one shop.
    static void answerShop(Context& context);
    /// Answers the connector's questions about a purchase (`ServerShop`) in the context.
    static void answerServer(Context& context);
    static bool isPurchaseAvaliable();
    /// How tracking names the caller of a purchase; empty for most.
    static std::string getActionPlace(std::string_view calledFrom, int type, int id);
    static std::string getPlaceByType(int type);

    void construct();

    /// Does not call back when the request fails.
    void getShopItems(Callback<> onComplete = {});
    /// Merges the "shopItems" of a reply into the records that callers may already hold.
    void updateItemsPackages(const Value& data);
    bool isInitialized() const { return _isInitialized; }

    /// None when the item, or that record of it, is missing; the prices are then 0.
    Ref<ShopItem> getItemById(int id, bool inGame = false) const;
    int getItemPrice(int id = 0, int type = Shop::TYPE_LOBBY, int step = 0) const;
    int getSoftItemPrice(int id = 0) const;
    /// By item id, the {"price", "old"} of its first, second… purchase.
    const Value& itemsPrices() const { return _itemsPrices; }
    void setItemsPrices(Value prices) { _itemsPrices = std::move(prices); }

    /// One at a time. Offline it shows an alert, and short of coins the bank; then it calls back with null.
    void buyItem(int id, int count = 1, Callback<const Value&> onReply = {}, const std::string& calledFrom = {},
                 int type = Shop::TYPE_LOBBY, int specialItem = 0, int step = -1);
    /// Calls back with null at every failure. It only pays: the caller hands over what was bought.
    void buyItemBySoft(int id, int count, Callback<const Value&> onReply, const std::string& calledFrom = {},
                       int type = Shop::TYPE_LOBBY);
    /// For the connector, once the price is paid: takes an item with price steps to its next.
    void itemBought(ShopItem* record);

private:
    void onItems(const Value& reply);
    void mergePackages(const Value& data);
    ShopItemPackage& packageOf(int id);
    Ref<ShopItem> updateRecord(const Value& data, ShopItem* record);
    void applyPriceStep(ShopItem& record) const;
    void setSoftItems(const Value& data);

    void onPurchaseReply(const Value& reply);
    void bookPurchase(BuyItemParams& purchase, const Value& game) const;

    std::vector<ShopItemPackage> _packages;
    std::vector<Ref<SoftItem>> _softItems;
    Value _itemsPrices;
    std::optional<BuyItemParams> _purchase;
    Callback<> _onLoaded;
    bool _isInitialized = false;
    bool _hasItems = false;
    /// Cleared once the server has priced the player's play-ons, which a reload would undo.
    bool _mayReload = true;
};

} // namespace skyrowan
