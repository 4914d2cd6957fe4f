/*
 * Holds the shop's records by item id and carries a purchase from the click to the booked reply.
 * Catalogue replies are merged into existing records, so references held elsewhere see the new
 * prices. A coin purchase waits in _purchase while the server is asked; the delivery step that
 * ServerAnswer adds to a trade calls itemBought(), which can note the price paid only until
 * onPurchaseReply() takes _purchase to book, track and call back. Purchases in soft currency
 * bypass _purchase and keep their data in the reply handler.
 */
#include "game/shop/ShopMobile.h"

#include "engine/core/Error.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/exchange/CurrencyExchangeManager.h"
#include "game/player/levels/OwedWins.h"
#include "game/server/Server.h"
#include "game/server/ServerShop.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/DeveloperData.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/BankFactory.h"
#include "game/shop/PurchaseTracking.h"
#include "game/shop/ShopItemOffer.h"
#include "game/shop/ShopRealms.h"
#include "game/shop/UnlockLevelsItem.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/AlertMobile.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr std::pair<std::string_view, std::string_view> ACTION_PLACES[] = {
    {"dailyBonus", "fortune"},        {"Gift", "gift"},
    {"MoreLives", "lives"},           {"NoLives", "lives"},
    {"UnlimLives", "unlimLives"},     {"UnlockLevels", "unlock"},
    {"winGuarantee", "winGuarantee"}, {"disableAds", "disableAds"},
    {"bonusLevelStart", "blStart"},   {"bossLevelStart", "bossLevelStart"},
};

template <class Item>
Ref<ShopItem> bind(const Value& data) {
    return make<Item>(data);
}

// Pairs each kind with the function that makes its record. A kind without a row here is made by
// the shape of its data instead, as createRecord() shows.
constexpr std::pair<int, Ref<ShopItem> (*)(const Value&)> KINDS[] = {
    {ShopItem::KIND_PLAIN, bind<ShopItem>},
    {ShopItem::KIND_ADD_MOVES, bind<ItemAddMoves>},
    {ShopItem::KIND_UNLOCK_LEVELS, bind<UnlockLevelsItem>},
    {ShopItem::KIND_GUARANTEED, bind<ItemGuaranteed>},
    {ShopItem::KIND_BONUS_LEVEL_MOVES, bind<BonusLevelAddMovesItem>},
    {ShopItem::KIND_UNLIMITED_LIVES, bind<ItemUnlimitedLives>},
    {ShopItem::KIND_SKIP_JIGSAW, bind<ItemSkipJigsaw>},
};

Ref<ShopItem> createRecord(const Value& data) {
    for (const auto& [kind, create] : KINDS) {
        if (kind == data["type"].toInt()) {
            return create(data);
        }
    }
    // From here on the type matched no kind. A single price needs no list handling, so a plain
    // record will do.
    if (!data["cost"].isList() && !data["cost"].isMap()) {
        return bind<ShopItem>(data);
    }
    if (data.has("type")) {
        return bind<ShopItemOffer>(data);
    }
    // For a price list without a type, the presence of "move" decides: with it the record sells
    // extra moves, without it the record unlocks levels.
    return data.has("move") ? bind<ItemAddMoves>(data) : bind<UnlockLevelsItem>(data);
}

bool isPriceChangeable(const ShopItem& record) {
    // Price steps apply to this one id; steps listed for other items are stored but not applied to
    // their records.
    return record.id == ShopMobile::ITEM_GUARANTEED_WIN;
}

int timesBought(int id) {
    return std::max(0, ApplicationDataManager::boughtItemsData()[id].toInt());
}

bool refuseWhenOffline() {
    if (ShopMobile::isPurchaseAvaliable()) {
        return false;
    }
    AlertMobile::showText("payment_unavailable");
    return true;
}

void trackSoftPurchase(int id, int price) {
    context().one<SoftCurrencyManager>().trackSpendSoftCurrency(price, id);
    // Reports count the spending in coins: a price of 200 at an average rate of 0.05 is reported
    // as 10.
    const double inCoins = price * context().one<CurrencyExchangeManager>().getAverageExchangeRate();
    context().get<Reports>().storageData().gotBenefitsInHCEquivalent(inCoins);
}

Ref<ItemContract> kindOf(int id, const ShopItem& item) {
    // The contract only identifies the item, so its amount is 0; the number of units is passed to
    // grantItem() separately.
    return ItemContract::of(id, 0, item.type, item.relation_lvl);
}

/// A win bought in a level, guaranteed or a jigsaw's skip, is owed from the purchase on, so that a game that ends
/// before the level does still delivers it.
void oweTheWin(const ShopItem& item) {
    // Without a level key or a started game there is no level that the win could belong to, so
    // nothing is owed.
    const auto key = context().flags().realmLevelKey();
    if (!key || !context().get<Server>().getIsGameStarted()) {
        return;
    }
    // The guaranteed win is owed together with its extra moves, whereas a skipped jigsaw is owed
    // with 0 moves.
    if (const auto* win = as<ItemGuaranteed>(&item); win && item.id == ShopMobile::ITEM_GUARANTEED_WIN) {
        OwedWins::owe(*key, win->movesToAdd());
    } else if (item.id == ShopMobile::ITEM_SKIP_JIGSAW) {
        OwedWins::owe(*key, 0);
    }
}

/// The connector's questions to the store about a purchase, answered from the start.
class ServerAnswer final : public ServerShop {
public:
    bool sellsItem(int itemId, bool inLevel) override {
        return context().one<ShopMobile>().getItemById(itemId, inLevel) != nullptr;
    }
    double itemPrice(int itemId, int type, int step) override {
        return context().one<ShopMobile>().getItemPrice(itemId, type, step);
    }
    double softItemPrice(int itemId) override { return context().one<ShopMobile>().getSoftItemPrice(itemId); }
    /// The units go to the record of the same id and level, so that an item of another level stays apart.
    void addGoods(Ledger::Trade& trade, int itemId, bool inLevel, bool withoutItself) override {
        const Ref<ShopItem> item = context().one<ShopMobile>().getItemById(itemId, inLevel);
        if (!item) {
            return;
        }
        // withoutItself leaves out only the item's own units; the bonus item and the delivery step
        // below still follow.
        if (!withoutItself) {
            trade.grantItem(*kindOf(item->id, *item), item->count, Ledger::Match::IdAndRelation);
        }
        const auto* offer = as<ShopItemOffer>(item.get());
        if (offer && offer->bonusItem() && offer->bonusItem()->count > 0) {
            // The bonus item's type and level come from its own lobby record. When the catalogue
            // has none, those of the bought item stand in, still under the bonus item's id.
            const Ref<ShopItem> kind = context().one<ShopMobile>().getItemById(offer->bonusItem()->id);
            trade.grantItem(*kindOf(offer->bonusItem()->id, kind ? *kind : *item), offer->bonusItem()->count,
                            Ledger::Match::IdAndRelation);
        }
        // The lambda holds its own reference, so the record outlives this call until the trade is
        // delivered.
        trade.deliver([item](StartGameContract&) {
            oweTheWin(*item);
            context().one<ShopMobile>().itemBought(item);
        });
    }
};

/// The catalogue's answer to the folders, the context's one shop.
class ShopAnswer final : public Shop {
public:
    void getShopItems(Callback<> onComplete) override { shop().getShopItems(std::move(onComplete)); }
    void updateItemsPackages(const Value& data) override { shop().updateItemsPackages(data); }
    bool isInitialized() override { return shop().isInitialized(); }
    Ref<ShopItem> getItemById(int id, bool inGame) override { return shop().getItemById(id, inGame); }
    int getItemPrice(int id, int type, int step) override { return shop().getItemPrice(id, type, step); }
    int getSoftItemPrice(int id) override { return shop().getSoftItemPrice(id); }
    void buyItem(int id, int count, Callback<const Value&> onReply, const std::string& calledFrom, int type,
                 int specialItem, int step) override {
        shop().buyItem(id, count, std::move(onReply), calledFrom, type, specialItem, step);
    }
    void buyItemBySoft(int id, int count, Callback<const Value&> onReply, const std::string& calledFrom,
                       int type) override {
        shop().buyItemBySoft(id, count, std::move(onReply), calledFrom, type);
    }
    void itemBought(ShopItem* record) override { shop().itemBought(record); }

private:
    // Looked up at every call rather than stored, so the answer always reaches the shop of the
    // current context.
    static ShopMobile& shop() { return context().one<ShopMobile>(); }
};

} // namespace

void ShopMobile::answerShop(Context& context) {
    context.provide<Shop, ShopAnswer>();
}

void ShopMobile::answerServer(Context& context) {
    context.provide<ServerShop, ServerAnswer>();
}

void ShopMobile::construct() {}

bool ShopMobile::isPurchaseAvaliable() {
    return TransportManager::isOnline();
}

// Two callers need more than the table: a booster offer is split by type, and a failed level by
// whether the guaranteed win was bought. Callers found nowhere give an empty string.
std::string ShopMobile::getActionPlace(std::string_view calledFrom, int type, int id) {
    if (calledFrom == "BoosterOffer") {
        return type == Shop::TYPE_IN_GAME ? "ingBoosts" : "preBoosts";
    }
    if (calledFrom == "LevelFailedIngame") {
        return id == ITEM_GUARANTEED_WIN ? "winGuarantee" : "extraMoves";
    }
    for (const auto& [caller, place] : ACTION_PLACES) {
        if (caller == calledFrom) {
            return std::string(place);
        }
    }
    return {};
}

std::string ShopMobile::getPlaceByType(int type) {
    if (type == Shop::TYPE_LOBBY) {
        return "levelStart";
    }
    return type == Shop::TYPE_IN_GAME ? "inGame" : fmt::format("error_var={}", type);
}

// The catalogue

void ShopMobile::getShopItems(Callback<> onComplete) {
    // One callback is held at a time, so a later call replaces one that still waits for its reply.
    _onLoaded = std::move(onComplete);
    // While _mayReload is set, each call asks the server again, even when items are already here.
    if (!_hasItems || _mayReload) {
        context().get<Server>().getItems(callback(this, &ShopMobile::onItems));
    } else {
        _onLoaded.callOnce();
    }
}

void ShopMobile::onItems(const Value& reply) {
    if (!Answer::isSuccess(reply)) {
        return;
    }
    _hasItems = !Answer::field(reply, "items").isNull();
    // Has to come before mergePackages(), which applies these price steps to the records as it
    // updates them. A reply without prices keeps the earlier ones.
    _itemsPrices = Answer::field(reply, "items_prices").deepCopy().valueOr(_itemsPrices);
    mergePackages(Answer::field(reply, "items_package"));
    context().one<CurrencyExchangeManager>().setup(DebugSwitches::isIntegrationMode()
                                                       ? context().get<DeveloperData>().exchangeOffers()
                                                       : Answer::field(reply, "exchangeHCItems"));
    // Soft items are replaced as a whole when the reply has them and stay untouched when it does
    // not.
    if (const Value softItems = Answer::field(reply, "softItems"); !softItems.isNull()) {
        setSoftItems(softItems);
    }
    _onLoaded.callOnce();
}

void ShopMobile::updateItemsPackages(const Value& data) {
    if (!data.isNull()) {
        mergePackages(data);
    }
}

void ShopMobile::mergePackages(const Value& data) {
    // Set even when the data holds no records: it tells that a reply was merged, not that there is
    // something to sell.
    _isInitialized = true;
    for (const auto& [key, records] : data.members()) {
        if (records.size() == 0) {
            continue;
        }
        // Entry 0 is the lobby record and entry 1 the in-game one. A list with one entry leaves an
        // earlier in-game record as it was, and an empty list changes nothing.
        ShopItemPackage& package = packageOf(toInt32(parseInt(key)));
        package.lobbyItem = updateRecord(records[0], package.lobbyItem);
        if (records.size() > 1) {
            package.ingameItem = updateRecord(records[1], package.ingameItem);
        }
    }
}

// Adding a package may move the vector's storage, so the returned reference must not be kept past
// the next call.
ShopItemPackage& ShopMobile::packageOf(int id) {
    const auto found = std::ranges::find(_packages, id, &ShopItemPackage::id);
    return found != _packages.end() ? *found : _packages.emplace_back(ShopItemPackage{.id = id});
}

Ref<ShopItem> ShopMobile::updateRecord(const Value& data, ShopItem* record) {
    // An existing record is updated in place and keeps its class, even if the new data has another
    // "type"; the class is chosen only when the record is first made.
    const Ref<ShopItem> updated = record ? Ref(record) : createRecord(data);
    if (record) {
        const int costBefore = record->cost();
        record->fromObject(data);
        // The cost is compared right before and after the update, so only the new data can make
        // the difference. Once cleared here, _mayReload is not set again, and getShopItems()
        // answers from the records it has.
        if (record->cost() != costBefore && record->type == ShopItem::KIND_ADD_MOVES) {
            _mayReload = false;
        }
    }
    // Must follow fromObject(), whose data may bring a price that is not the one of the player's
    // current step.
    if (isPriceChangeable(*updated)) {
        applyPriceStep(*updated);
    }
    return updated;
}

void ShopMobile::applyPriceStep(ShopItem& record) const {
    const Value steps = _itemsPrices[record.id];
    // The last step repeats: with three steps, a player who has bought nothing gets step 0, one
    // with two purchases gets step 2, and one with five gets min(5, 2), step 2 again. An item
    // without steps keeps its price.
    const Value step = steps[std::min(timesBought(record.id), static_cast<int>(steps.size()) - 1)];
    if (step.isNull()) {
        return;
    }
    record.setCost(step["price"].toInt());
    // The crossed-out price belongs to the step as well, so both change together.
    if (auto* guaranteed = as<ItemGuaranteed>(&record)) {
        guaranteed->setOldCost(step["old"].toInt());
    }
}

void ShopMobile::setSoftItems(const Value& data) {
    _softItems.clear();
    for (const auto& [key, item] : data.members()) {
        // The id comes from the map's key and is set after the record is made, replacing one that
        // the data may have given.
        _softItems.emplace_back(make<SoftItem>(item))->id = toInt32(parseInt(key));
    }
}

Ref<ShopItem> ShopMobile::getItemById(int id, bool inGame) const {
    const auto found = std::ranges::find(_packages, id, &ShopItemPackage::id);
    return found == _packages.end() ? nullptr : found->getItem(inGame);
}

int ShopMobile::getItemPrice(int id, int type, int step) const {
    // Only the in-game type reads the in-game record, and there is no fallback to the lobby
    // record: an item that lacks the wanted record costs 0.
    const auto record = getItemById(id, type == Shop::TYPE_IN_GAME);
    if (!record) {
        return 0;
    }
    // A price from the realms goes before the record's own, but only for an item that the
    // catalogue knows. The step matters to the realms alone; the record's cost ignores it.
    return context().get<ShopRealms>().proceedItemPrice(id, step).value_or(record->cost());
}

int ShopMobile::getSoftItemPrice(int id) const {
    const auto found = std::ranges::find_if(_softItems, [id](const SoftItem* item) { return item->id == id; });
    return found == _softItems.end() ? 0 : toInt32((*found)->soft);
}

// Buying

void ShopMobile::buyItem(int id, int count, Callback<const Value&> onReply, const std::string& calledFrom, int type,
                         int specialItem, int step) {
    // Every way out answers the caller, which waits with its buttons off: nothing bought is a null reply.
    if (refuseWhenOffline()) {
        onReply(nullptr);
        return;
    }
    // Stored before the balance is checked, because the tracking of the click and the way out for
    // too few coins both use it.
    _purchase = {id, count, type, std::move(onReply), calledFrom, specialItem, step};
    context().get<Sounds>().playSound("sound_buy");
    if (calledFrom == "LevelFailedIngame") {
        // The click is tracked with the in-game record, or the lobby one if there is none, and
        // also when the coins turn out not to suffice.
        PurchaseTracking::trackPlayOnClick(*_purchase, getItemById(id, true) ? getItemById(id, true) : getItemById(id));
    }
    // A balance equal to the price is enough.
    if (Main::userModel()->balance() < getItemPrice(id, type, step)) {
        BankFactory::show(calledFrom, type, id);
        context().get<Reports>().setBankCalledFrom(getActionPlace(calledFrom, type, id));
        // Also when the bank does not open (none is made, or a booster is armed on the field).
        _purchase->callback(nullptr);
        return;
    }
    context().get<Server>().buyItems(callback(this, &ShopMobile::onPurchaseReply), id, type, specialItem, step);
}

void ShopMobile::itemBought(ShopItem* record) {
    if (!record || !isPriceChangeable(*record)) {
        return;
    }
    // The price must be noted before the step below raises it. If step 0 costs 90 and step 1 costs
    // 120, the first purchase notes 90, stores a count of 1 and leaves the record at 120;
    // bookPurchase() would otherwise book 120.
    if (_purchase) {
        _purchase->price = record->cost();
    }
    const Value counts = ApplicationDataManager::boughtItemsData().valueOr(Value::map());
    counts.set(std::to_string(record->id), timesBought(record->id) + 1);
    // Stored before applyPriceStep(), which reads the count back to find the next step.
    ApplicationDataManager::setBoughtItemsData(counts);
    applyPriceStep(*record);
}

void ShopMobile::onPurchaseReply(const Value& reply) {
    // Taken first, so that the callback may begin another purchase.
    std::optional<BuyItemParams> purchase = std::exchange(_purchase, std::nullopt);
    // With no purchase pending there is nobody to call back, so the reply only updates the user.
    if (!purchase) {
        Main::updateUser(reply);
        return;
    }
    if (Answer::isSuccess(reply)) {
        // Booked before updateUser(), since booking reads the player as it stood before this reply
        // was applied; tracking comes last and finds the price filled in.
        bookPurchase(*purchase, Answer::field(reply, "game"));
        Main::updateUser(reply);
        PurchaseTracking::trackSuccess(*purchase);
    }
    // A failed reply is passed on as it is, so the callback must check for success; null comes
    // only from buyItem() itself.
    purchase->callback(reply);
}

void ShopMobile::bookPurchase(BuyItemParams& purchase, const Value& game) const {
    if (Answer::field(game, "currency").isNull()) {
        return;
    }
    if (const auto record = getItemById(purchase.itemId, purchase.type == Shop::TYPE_IN_GAME);
        record && !purchase.price) {
        purchase.price = record->cost();
    }
    const AppUserModel& player = *Main::userModel();
    if (player.isInGameNow()) {
        // Only purchases made during a game are added to its log; a price that stayed unknown adds
        // 0.
        context().one<GameLogData>().cS += purchase.price.value_or(0);
    }
    if (const int lives = Answer::field(game, "lives").toInt(); lives != 0 && purchase.itemId == ITEM_LIFE) {
        purchase.count = player.lives() - lives;
    }
}

void ShopMobile::buyItemBySoft(int id, int /*count*/, Callback<const Value&> onReply, const std::string& calledFrom,
                               int type) {
    if (refuseWhenOffline()) {
        onReply(nullptr);
        return;
    }
    const int price = getSoftItemPrice(id);
    if (Main::userModel()->softCurrency() < price) {
        onReply(nullptr);
        BankFactory::showSoftCurrencyBank(calledFrom, type, id);
        return;
    }
    // The price is fixed before the request, so tracking reports what the balance was checked
    // against even if the catalogue changes meanwhile. Each request has its own copy of the
    // callback and does not touch _purchase.
    const auto onAnswer = [id, price, onReply](const Value& reply) {
        if (!Answer::isSuccess(reply)) {
            // Unlike in buyItem(), a failed reply reaches the caller as null.
            onReply(nullptr);
            return;
        }
        if (price > 0) {
            trackSoftPurchase(id, price);
        }
        // The user is updated first, so that the callback already sees the new balance.
        Main::updateUser(reply);
        onReply(reply);
    };
    context().get<Server>().buyItemsBySoft(callback(onAnswer), id, type);
}

} // namespace skyrowan
