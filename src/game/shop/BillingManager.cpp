/*
 * Runs the store for the player: it reads the products of the player's payment group from the
 * settings, has the adapter fetch them as goods, and turns purchases into coins, soft currency and
 * boosters. Control starts at `setup`; the adapter's answer leads through `initGoods` to
 * `onProducts`, while purchases come back through `handlePurchase`. There a purchase is granted,
 * noted as granted, reported and last of all completed, or it waits in a list until the game has
 * started. All of this shares one `State` in the context, and the other folders reach it through
 * the `Billing` and `PaymentPrices` answers.
 */
#include "game/shop/BillingManager.h"

#include "engine/core/Error.h"
#include "engine/services/StoreBilling.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/ads/OneSignalManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/BranchesLevels.h"
#include "game/player/Ledger.h"
#include "game/player/PaymentPrices.h"
#include "game/player/PlayerStatData.h"
#include "game/player/UserSkillManager.h"
#include "game/player/contracts/PaymentRecord.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/server/connector/Balances.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/billing/IABHelperV2.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/FBAppEventTrackAdapter.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/TrackedLevel.h"

#include "game/ads/Ads.h"
#include "game/player/PlayerStats.h"
#include "game/server/Server.h"
#include "game/session/ServerClock.h"

#include <algorithm>
#include <ranges>

namespace skyrowan {
namespace {

constexpr auto LOG_PREFIX = "BillingManager --- ";
/// Enough to know every transaction that a store could still deliver again.
constexpr std::size_t GRANTED_KEPT = 200;

// One for each context. The optional members tell what has not been read yet from what was read
// and is empty.
struct State {
    std::optional<std::vector<Value>> products;
    std::optional<std::vector<Value>> allProducts;
    // None until the store is asked, then empty until `onProducts` fills it. `initGoods` relies on
    // this difference to ask only once.
    std::optional<std::vector<Ref<CurrencyItem>>> goods;
    Ref<IABHelperV2> adapter;
    bool isReady = false;
    std::optional<std::vector<double>> thresholds;
    // Purchases that arrived before the game had started; `chargeOfflineProducts` empties both
    // lists.
    std::vector<StorePurchase> pendingSuccess;
    std::vector<StorePurchase> pendingRestored;
    // Names the product when the store reports a cancelled or failed purchase without an id.
    std::string lastRequested;
};

State& state() {
    return context().one<State>();
}

void log(const std::string& text) {
    Log::log(LOG_PREFIX + text);
}

void appendList(std::vector<Value>& records, const Value& list) {
    for (const Value& record : list.items()) {
        records.push_back(record);
    }
}

// The result points into `records` and is good only as long as that list stays as it is; the
// callers pass the lists cached in `State`. For an id listed twice this finds the earlier record
// and `lastRecord` the later one.
const Value* firstRecord(const std::vector<Value>& records, std::string_view productId) {
    const auto found =
        std::ranges::find(records, productId, [](const Value& record) { return record["productId"].toString(); });
    return found == records.end() ? nullptr : &*found;
}

// Searches from the back, so among records of the products A, B, A the third is the answer for A.
// Null when there is none.
const Value* lastRecord(const std::vector<Value>& records, std::string_view productId) {
    const auto found = std::ranges::find(records | std::views::reverse, productId,
                                         [](const Value& record) { return record["productId"].toString(); });
    return found == std::ranges::rend(records) ? nullptr : &*found;
}

/// What a purchase gives: the player's own group's record, or the last one of another group, so that a product
/// bought before the group changed still pays.
Value recordForGrant(std::string_view productId) {
    if (const Value* record = lastRecord(BillingManager::biilingProductsConfig(), productId)) {
        return *record;
    }
    const Value* other = lastRecord(BillingManager::allBiilingProductsConfig(), productId);
    // An empty value when no group lists the product; it has no type that `chargeProductById`
    // grants, so nothing is given.
    return other ? *other : Value();
}

// Looks through all groups, so that a product bought while the player was in another group still
// has its price in `getOverallPayment`.
Value tierOf(std::string_view productId) {
    const Value* record = firstRecord(BillingManager::allBiilingProductsConfig(), productId);
    return record ? (*record)["tier"] : Value();
}

std::string priceText(const std::string& symbol, double price) {
    return Language::formatPrice(symbol, price);
}

// Price, currency and description come from the store, the contents of the pack from the record in
// the player's group. A product without such a record keeps only the store's part.
Ref<CurrencyItem> parseBillingProductInfo(const StoreProduct& product) {
    const auto item = make<CurrencyItem>();
    item->iapKey = product.id;
    item->iapDescription = product.description;
    item->value = product.price;
    item->iapPrice = priceText(product.currencySymbol, product.price);
    item->currencyCode = product.currencyCode;
    const Value* record = firstRecord(BillingManager::biilingProductsConfig(), product.id);
    if (!record) {
        return item;
    }
    item->iapType = (*record)["type"].toString();
    item->iapTitle = numberToString((*record)["packValue"].valueOr(0).toNumber());
    item->bonusValue = (*record)["bonusValue"].valueOr(0).toNumber();
    item->soft = (*record)["softValue"].valueOr(0).toNumber();
    item->productMarker = (*record)["productMarker"].toUint();
    if (const Value discount = (*record)["discount"]; discount.isNumber()) {
        item->discount = discount.toNumber();
        // Works back from the reduced price to the full one: a price of 7.5 at a discount of 25
        // gives 750 / 75, so 10. The discount has to be below 100, and a record without a number
        // here shows no old price.
        item->oldPrice = item->value * 100 / (100 - item->discount);
        item->iapOldPrice = priceText(product.currencySymbol, item->oldPrice);
    }
    for (const Value& booster : (*record)["bonusBoosters"].items()) {
        item->bonusBoosters.push_back(make<ItemContract>(booster));
    }
    return item;
}

/// The prices that the test store asks, by the tiers of the products. A product without a price is one that no store
/// knows, and the test store does not sell it either.
std::vector<StoreProduct> testProducts() {
    std::vector<StoreProduct> products;
    for (const Value& record : BillingManager::biilingProductsConfig()) {
        const std::string id = record["productId"].toString();
        const double price = BillingManager::getPriceByTier(record["tier"].toString());
        // An id may stand in several of the group's lists; only its first record with a price
        // becomes a product.
        if (price > 0 && std::ranges::find(products, id, &StoreProduct::id) == products.end()) {
            products.push_back(
                {.id = id, .description = id, .price = price, .currencySymbol = "$", .currencyCode = "USD"});
        }
    }
    return products;
}

std::string skillGroup() {
    return UserSkillManager::getUserSkillGroup(Realms::REGULAR).value_or("");
}

// A purchase without a transaction id cannot be recognised again, so it counts as not yet granted,
// and `noteGranted` writes nothing for it.
bool wasGranted(const StorePurchase& purchase) {
    if (purchase.transactionId.empty()) {
        return false;
    }
    const Value granted = ApplicationDataManager::grantedPurchases();
    return std::ranges::any_of(granted.items(),
                               [&](const Value& transaction) { return transaction == purchase.transactionId; });
}

/// Kept with the goods in the turn's one commit, so that a purchase is never granted twice.
void noteGranted(const StorePurchase& purchase) {
    if (purchase.transactionId.empty()) {
        return;
    }
    // The list is changed in a copy and then handed back whole, so the saved one changes only
    // through its setter.
    const Value granted = ApplicationDataManager::grantedPurchases().deepCopy();
    granted.push(purchase.transactionId);
    ValueList& transactions = granted.editItems();
    // New transactions go to the end, so the oldest fall out first: with 201 entries the first is
    // erased and the newest 200 stay.
    if (transactions.size() > GRANTED_KEPT) {
        transactions.erase(transactions.begin(), transactions.end() - GRANTED_KEPT);
    }
    ApplicationDataManager::setGrantedPurchases(granted);
}

// Purchases without a transaction id never match, so two of them are both queued rather than taken
// for one.
bool isPending(const std::vector<StorePurchase>& pending, const StorePurchase& purchase) {
    return !purchase.transactionId.empty() &&
           std::ranges::find(pending, purchase.transactionId, &StorePurchase::transactionId) != pending.end();
}

/// The store's answer to what the folders ask of it.
class BillingAnswer final : public Billing {
public:
    // Each method passes on to the static one of the same name, so the users of `Billing` need not
    // know the manager.
    void setup() override { BillingManager::setup(); }
    void initGoods() override { BillingManager::initGoods(); }
    void makePurchase(const std::string& productId) override { BillingManager::makePurchase(productId); }
    void restorePurchases() override { BillingManager::restorePurchases(); }
    void chargeFreeBankItem(const CurrencyItem& item) override { BillingManager::chargeFreeBankItem(item); }
    void chargeOfflineProducts() override { BillingManager::chargeOfflineProducts(); }
    const Goods& marketGoods() override { return BillingManager::marketGoods(); }
    Goods getOfferItems() override { return BillingManager::getOfferItems(); }
    Ref<CurrencyItem> getCurrencyItem(const std::string& productId) override {
        return BillingManager::getCurrencyItem(productId);
    }
    bool hasCurrencyItem(const std::string& productId) override { return BillingManager::hasCurrencyItem(productId); }
    const std::vector<Value>& biilingProductsConfig() override { return BillingManager::biilingProductsConfig(); }
    bool isTestStore() override { return BillingManager::isTestStore(); }
    bool isMobilePayUser() override { return BillingManager::isMobilePayUser(); }
    void trackPaymentMarkerFB() override { BillingManager::trackPaymentMarkerFB(); }
    void updateBoughtItemsCount(const std::string& productId, double timestamp) override {
        BillingManager::updateBoughtItemsCount(productId, timestamp);
    }
    int getBoughtItemsCount(const std::string& productId) override {
        return BillingManager::getBoughtItemsCount(productId);
    }
    double getOverallPayment() override { return BillingManager::getOverallPayment(); }
};

/// The player's conditions' question to the store, answered from the start.
class PricesAnswer final : public PaymentPrices {
public:
    double overallPayment() override { return BillingManager::getOverallPayment(); }
};

} // namespace

void BillingManager::answerStore(Context& context) {
    context.provide<Billing, BillingAnswer>();
}

// Given apart from the store's answer, so that a context can have the one without the other.
void BillingManager::answerPrices(Context& context) {
    context.provide<PaymentPrices, PricesAnswer>();
}

// Products

const std::vector<Value>& BillingManager::biilingProductsConfig() {
    State& s = state();
    // The list is read once for each context and then kept, so a later change of the player's
    // group does not alter it, and references to it stay good.
    if (s.products) {
        return *s.products;
    }
    const Value groups = Config::getGameSettingsConfig("payments_group_billing_products");
    Value lists = groups[context().one<PaymentGroupsManager>().currentGroupId()];
    // A group that the settings do not know falls back to the default one; only when that is
    // missing as well is there an error.
    if (lists.isNull()) {
        Log::warning("BillingManager - payers group id not found, payers group id set default");
        lists = groups[Billing::DEFAULT_GROUP_ID];
    }
    if (lists.isNull()) {
        throw Error("BillingManager - payers group id not found");
    }
    std::vector<Value> products;
    // A group holds names of product lists, not products. Their records are joined in the group's
    // order, so for an id found in two lists `lastRecord` picks the one from the later list.
    for (const Value& name : lists.items()) {
        appendList(products, Config::getGameSettingsConfig(name.toString()));
    }
    // Stored only when complete, so an error on the way leaves nothing half-read in the cache.
    return s.products.emplace(std::move(products));
}

const std::vector<Value>& BillingManager::allBiilingProductsConfig() {
    State& s = state();
    if (s.allProducts) {
        return *s.allProducts;
    }
    std::vector<std::string> names;
    for (const auto& [group, lists] : Config::getGameSettingsConfig("payments_group_billing_products").members()) {
        for (const Value& name : lists.items()) {
            // Groups may share a list, and each list is read only once: with the lists x and y in
            // one group and y and z in another, the names are x, y, z.
            if (std::ranges::find(names, name.toString()) == names.end()) {
                names.push_back(name.toString());
            }
        }
    }
    std::vector<Value> products;
    for (const std::string& name : names) {
        appendList(products, Config::getGameSettingsConfig(name));
    }
    return s.allProducts.emplace(std::move(products));
}

// Set-up and goods

void BillingManager::setup() {
    log("setup");
    State& s = state();
    std::vector<std::string> ids;
    // The adapter asks only for the products of the player's own group, though purchases of others
    // are still granted.
    for (const Value& record : biilingProductsConfig()) {
        ids.push_back(record["productId"].toString());
    }
    s.adapter = make<IABHelperV2>();
    s.adapter->productIds = std::move(ids);
    s.adapter->testProducts = testProducts();
    // The handlers are in place before the adapter is set up, so that nothing it reports from then
    // on is lost.
    s.adapter->onProducts = callback(&BillingManager::onProducts);
    s.adapter->onPurchaseSuccess = callback(&BillingManager::onPurchaseSuccess);
    s.adapter->onPurchaseRestored = callback(&BillingManager::onPurchaseRestored);
    s.adapter->onPurchaseCancelled = callback(&BillingManager::onPurchaseCancelled);
    s.adapter->onPurchaseFailed = callback(&BillingManager::onPurchaseFailed);
    s.adapter->setup(callback(&BillingManager::onIABSetupHandler));
}

// After a failed set-up the manager stays not ready: no goods are requested, and `makePurchase`
// only logs.
void BillingManager::onIABSetupHandler(bool isSuccess) {
    state().isReady = isSuccess;
    if (isSuccess) {
        initGoods();
    }
}

void BillingManager::initGoods() {
    State& s = state();
    if (!s.goods) {
        if (isReady()) {
            // The empty list marks the store as asked before the request goes out. A further call
            // then does not ask again, and an answer that came at once would not be wiped out.
            s.goods.emplace();
            s.adapter->getProducts();
        }
        return;
    }
    // Goods that are already there are announced again, for listeners that came later. While the
    // list is empty nothing is sent; `onProducts` does that when the answer comes.
    if (!s.goods->empty()) {
        context().bus().dispatch(GameEvents::GOODS_LOADED, Value::map({{"goods", Value(*s.goods)}}));
    }
}

void BillingManager::onProducts(const std::vector<StoreProduct>& products) {
    std::vector<Ref<CurrencyItem>> goods;
    for (const StoreProduct& product : products) {
        goods.push_back(parseBillingProductInfo(product));
    }
    // The first product that names a currency decides the player's currency for `TessaryManager`;
    // when none does, it is left as it was.
    const auto withCode =
        std::ranges::find_if(products, [](const auto& product) { return !product.currencyCode.empty(); });
    if (withCode != products.end()) {
        context().one<TessaryManager>().userCurrency().init(withCode->currencyCode, 1);
    }
    // The goods are replaced before the event is sent, so that listeners who call `marketGoods`
    // already get the new ones.
    state().goods = std::move(goods);
    context().bus().dispatch(GameEvents::GOODS_LOADED, Value::map({{"goods", Value(*state().goods)}}));
}

const std::optional<std::vector<Ref<CurrencyItem>>>& BillingManager::marketGoods() {
    if (DebugSwitches::isIntegrationMode()) {
        // In integration mode the goods are built anew at every call into this one list, so a
        // reference from an earlier call shows the new items, and item pointers differ from call
        // to call.
        static std::optional<std::vector<Ref<CurrencyItem>>> testGoods;
        testGoods.emplace();
        for (const Value& item : DebugSwitches::marketGoods().items()) {
            testGoods->push_back(make<CurrencyItem>(item));
        }
        return testGoods;
    }
    return state().goods;
}

std::optional<std::vector<Ref<CurrencyItem>>> BillingManager::getOfferItems() {
    std::vector<Ref<CurrencyItem>> offers;
    for (const Ref<CurrencyItem>& item : marketGoods().value_or(std::vector<Ref<CurrencyItem>>{})) {
        if (item->iapType == Billing::TYPE_OFFER) {
            offers.push_back(item);
        }
    }
    return offers.empty() ? std::nullopt : std::optional(offers);
}

Ref<CurrencyItem> BillingManager::getCurrencyItem(const std::string& productId) {
    // Goods that are not loaded yet are treated as an empty list, so the answer is null then, as
    // for an unknown product.
    for (const Ref<CurrencyItem>& item : marketGoods().value_or(std::vector<Ref<CurrencyItem>>{})) {
        if (item->iapKey == productId) {
            return item;
        }
    }
    return nullptr;
}

bool BillingManager::hasCurrencyItem(const std::string& productId) {
    return getCurrencyItem(productId) != nullptr;
}

// Any id that contains "free" in lower case counts, such as "com.free.ad1". `removeFreeItem` is
// narrower and takes out only that one product.
bool BillingManager::isFreeItem(const CurrencyItem& item) {
    return item.iapKey.find("free") != std::string::npos;
}

// Both are needed, since callers use the adapter without a further check once this is true.
bool BillingManager::isReady() {
    return state().isReady && state().adapter;
}

bool BillingManager::isTestStore() {
    return state().adapter && state().adapter->isTestStore();
}

// The date is set by `handlePurchase`, for bought and for restored purchases alike; a pack given
// for an advertisement does not set it.
bool BillingManager::isMobilePayUser() {
    return ApplicationDataManager::lastPaymentDate() > 0;
}

bool BillingManager::logEnabled() {
    return isReady() && state().adapter->verbose;
}

// The switch lives in the adapter, so it has no effect before the store is ready, and `logEnabled`
// is false until then.
void BillingManager::setLogEnabled(bool enabled) {
    if (isReady()) {
        state().adapter->verbose = enabled;
    }
}

// Purchases

void BillingManager::makePurchase(const std::string& productId) {
    if (!isReady()) {
        log("can't make purchase " + productId);
        return;
    }
    log("make purchase " + productId);
    state().adapter->makePurchase(productId);
    state().lastRequested = productId;
    context().get<EconomyReports>().purchaseProcessStart(productId);
}

void BillingManager::onPurchaseSuccess(const StorePurchase& purchase) {
    handlePurchase(purchase, false);
}

void BillingManager::onPurchaseRestored(const StorePurchase& purchase) {
    handlePurchase(purchase, true);
}

// Bought and restored purchases take the same path. A restored one is granted and noted as well,
// but it is neither tracked as a sale nor completed from here.
void BillingManager::handlePurchase(const StorePurchase& purchase, bool isRestored) {
    if (purchase.productId.empty()) {
        log("onPurchaseSucessfull - invalid product details");
        return;
    }
    State& s = state();
    if (!Main::isGameStarted()) {
        // The store keeps the purchase until it is completed, so a game that stops now is given it at its next start.
        std::vector<StorePurchase>& pending = isRestored ? s.pendingRestored : s.pendingSuccess;
        // A store may deliver the same transaction more than once before the game starts; it is
        // queued only once.
        if (!isPending(pending, purchase)) {
            pending.push_back(purchase);
        }
        return;
    }
    // Such a purchase was granted earlier but is delivered again, for example because the game
    // stopped before completing it. It gets no second grant and is only completed, so that the
    // store can let go of it.
    if (wasGranted(purchase)) {
        log("already granted " + purchase.transactionId);
        completePurchase(purchase, isRestored);
        return;
    }
    chargeProductById(purchase.productId);
    noteGranted(purchase);
    // Tracking also raises the bought count and the payment history, so a restored purchase does
    // not add to the player's overall payment.
    if (!isRestored) {
        trackSucessfullPurchase(purchase);
    }
    ApplicationDataManager::setLastPaymentDate(static_cast<double>(SystemTime::now()) / 1000);
    // Any purchase that gets this far, restored ones too, takes the advertisement pack out of the
    // goods.
    removeFreeItem();
    if (isRestored) {
        context().bus().dispatch(GameEvents::IAP_ITEM_RESTORED);
    } else {
        context().bus().dispatch(GameEvents::IAP_ITEM_PURCHASED, Value::box(purchase));
    }
    // Completed last: if the game stops before this point, the store still has the purchase and
    // delivers it again, and `wasGranted` then recognises it by its transaction.
    completePurchase(purchase, isRestored);
}

void BillingManager::completePurchase(const StorePurchase& purchase, bool isRestored) {
    // A restored purchase stays the player's: the adapter only finishes it, once it is reported.
    if (!isRestored) {
        state().adapter->completePurchase(purchase);
    }
}

void BillingManager::onPurchaseCancelled(const std::optional<std::string>& productId, const StoreAnswer& answer) {
    // The answer may come without a product, and then the last one requested is reported. The
    // store's error code is a text and is turned into a whole number for the report;
    // `onPurchaseFailed` does the same.
    context().get<EconomyReports>().purchaseProcessCancelled(productId.value_or(state().lastRequested),
                                                             toInt32(parseInt(answer.errorCode)));
}

void BillingManager::onPurchaseFailed(const std::optional<std::string>& productId, const StoreAnswer& answer) {
    context().get<EconomyReports>().purchaseProcessFailed(productId.value_or(state().lastRequested),
                                                          toInt32(parseInt(answer.errorCode)), answer.message);
}

void BillingManager::chargeOfflineProducts() {
    // Without this check `handlePurchase` would only put the purchases back into the waiting
    // lists.
    if (!Main::isGameStarted()) {
        return;
    }
    State& s = state();
    // The list is taken out of the state before the loop, so the handlers can change the state's
    // list while the loop runs, and a second call finds nothing left to grant.
    for (const StorePurchase& purchase : std::exchange(s.pendingSuccess, {})) {
        onPurchaseSuccess(purchase);
    }
    for (const StorePurchase& purchase : std::exchange(s.pendingRestored, {})) {
        onPurchaseRestored(purchase);
    }
}

// A pack earned by an advertisement has no store transaction, so it is granted directly, without a
// note of the transaction, a payment date or an entry in the payment history.
void BillingManager::chargeFreeBankItem(const CurrencyItem& item) {
    chargeProductById(item.iapKey, "adReward");
    // The pack stays among the goods only as long as advertisements are still allowed in the bank.
    if (!context().get<Ads>().isAllowedInLocation("bank")) {
        removeFreeItem();
    }
}

// Only bank packs and offers are granted here; for products of other types, and for ids that no
// list has, this does nothing.
void BillingManager::chargeProductById(const std::string& productId, const std::string& reason) {
    const Value record = recordForGrant(productId);
    const std::string type = record["type"].toString();
    if (type == Billing::TYPE_BANK || type == Billing::TYPE_OFFER) {
        chargeBankItem(record, reason);
    }
}

void BillingManager::chargeBankItem(const Value& record, const std::string& reason) {
    const std::string type = record["type"].toString();
    // The bonus comes on top of the pack, and a missing amount counts as 0: a pack of 100 with a
    // bonus of 20 gives 120 coins.
    const double coins = record["packValue"].valueOr(0).toNumber() + record["bonusValue"].valueOr(0).toNumber();
    const double soft = record["softValue"].valueOr(0).toNumber();
    // From the save, which holds every grant of the turn; the player's balance may still wait for a reply.
    const Balances saved = Balances::ofSave();
    // The new totals must be worked out before the trade below is committed. With 500 coins saved
    // and 120 granted, the server is told 620; a balance read after the commit would count the
    // grant twice.
    const double newCoins = saved.coins + coins;
    const double newSoft = saved.soft + soft;
    // Coins that arrive during a level are also added to that level's log.
    if (Main::userModel()->isInGameNow()) {
        context().one<GameLogData>().cBo += toInt32(coins);
    }
    // An offer is reported as "offer" whatever reason was passed. For a bank pack the passed
    // reason counts, such as "adReward", and an empty one becomes "payment".
    const std::string trackReason = type == Billing::TYPE_OFFER ? "offer" : reason.empty() ? "payment" : reason;
    Ledger::Trade(trackReason).grant(Ledger::COINS, coins).grant(Ledger::SOFT, soft).commit();
    for (const Value& booster : record["bonusBoosters"].items()) {
        // Entries without a positive id and count are passed over.
        if (const int id = booster["id"].toInt(), count = booster["value"].toInt(); id > 0 && count > 0) {
            Main::userModel()->chargeBooster(id, count, trackReason);
        }
    }
    // Runs when the server replies, after this method has returned, so it holds copies of the
    // amount and the reason. The coins are reported only once the user was updated from the reply;
    // if either step throws, it is logged and goes no further, as the grant itself has already
    // been committed.
    const auto onReply = [coins, trackReason](const Value& reply) {
        try {
            Main::updateUser(reply);
            const TrackedLevel level = TrackedLevel::lastAvailable(context().flags().realm);
            context().get<EconomyReports>().coinsGet(level.id, level.realm, level.type, coins, trackReason);
        } catch (const std::exception&) {
            log("invalid response data or user");
        }
    };
    // The server gets both the new totals and the amounts that were added.
    context().get<Server>().updateHardAndSoftBalance(newCoins, coins, newSoft, soft, callback(onReply));
}

void BillingManager::trackSucessfullPurchase(const StorePurchase& purchase) {
    const Value tier = tierOf(purchase.productId);
    // Outside a level there is no current one, and the reports then carry the level id 0 and an
    // empty type.
    const LevelInfo* level = context().flags().currentLevel;
    const unsigned levelId = level ? level->id() : 0;
    context().get<Remarketing>().sendOrder(purchase.productId, tier, purchase.transactionId, skillGroup(), levelId,
                                           context().flags().realm, context().get<Remarketing>().bankCalledFrom(),
                                           context().one<BranchesLevels>().branch());
    // The same record and the same sum as in `chargeBankItem`, so that the reported coins match
    // the granted ones.
    const Value record = recordForGrant(purchase.productId);
    const double coins = record["packValue"].valueOr(0).toNumber() + record["bonusValue"].valueOr(0).toNumber();
    // A purchase may arrive before the goods are loaded, or for a product that is not among them;
    // the price is then reported as 0 and the currency as empty.
    const auto goods = getCurrencyItem(purchase.productId);
    context().get<EconomyReports>().successCoinsBuy(
        levelId, context().flags().realm, level ? level->levelType() : "", toUint32(coins), purchase.productId,
        context().get<Reports>().bankCalledFrom(), skillGroup(), goods ? goods->value : 0,
        goods ? goods->currencyCode : "", purchase.transactionId, purchase.transactionReceipt, purchase.signature,
        purchase.originalMessage);
    context().get<EconomyReports>().purchaseProcessSuccess(purchase.productId);
    OneSignalManager::tagPayMode(true);
    // The count has to rise before the payment marker is worked out, since the marker's total is
    // built from the counts and should include this purchase.
    updateBoughtItemsCount(purchase.productId);
    trackPaymentMarkerFB();
}

void BillingManager::removeFreeItem() {
    if (auto& goods = state().goods) {
        std::erase_if(*goods,
                      [](const Ref<CurrencyItem>& item) { return item->iapKey == Billing::FREE_AD_PACK_PRODUCT_ID; });
    }
}

// The payment history

void BillingManager::updateBoughtItemsCount(const std::string& productId, double timestamp) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    // Without the player's statistics the purchase is not counted.
    if (!stats) {
        return;
    }
    // The first purchase of a product creates its entry, which starts from 0.
    ++stats->boughtCurrencyItemsCount[productId];
    const auto payment = make<PaymentRecord>();
    payment->packId = productId;
    payment->timestamp = timestamp > 0 ? timestamp : context().get<ServerClock>().seconds();
    stats->paymentHistory.push_back(payment);
    // A given timestamp may be older than payments already in the history, so the new entry is
    // sorted into place; payments of the same time keep the order in which they were added.
    std::ranges::stable_sort(stats->paymentHistory, PaymentRecord::compareByTimestamp);
    context().get<PlayerStats>().savePlayerStatsData(stats);
}

int BillingManager::getBoughtItemsCount(const std::string& productId) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    if (!stats) {
        return 0;
    }
    // Looks the product up without the index operator, so that a mere question does not add an
    // entry to the statistics.
    const auto found = stats->boughtCurrencyItemsCount.find(productId);
    return found == stats->boughtCurrencyItemsCount.end() ? 0 : found->second;
}

// Adds up the counts times the tier prices in the settings, not the sums the store charged: two
// packs at 4.99 and one at 9.99 make 19.97. A product without a known tier adds nothing.
double BillingManager::getOverallPayment() {
    double total = 0;
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    if (!stats) {
        return total;
    }
    for (const auto& [productId, count] : stats->boughtCurrencyItemsCount) {
        total += count * getPriceByTier(tierOf(productId).toString());
    }
    return total;
}

// An empty or unknown tier costs 0. `testProducts` relies on this to leave out products without a
// price.
double BillingManager::getPriceByTier(const std::string& tier) {
    const Value price = Config::getGameSettingsConfig("tierPricing")[tier];
    return tier.empty() || !price.isNumber() ? 0 : price.toNumber();
}

const std::vector<double>& BillingManager::trackMarkerThresholds() {
    State& s = state();
    if (!s.thresholds) {
        std::vector<double> thresholds =
            Config::getGameSettingsConfig("trackMarkerThresholds").to<std::vector<double>>();
        // Sorted once when first read, because `trackPaymentMarkerFB` stops at the first threshold
        // that is too high and so needs them in rising order.
        std::ranges::sort(thresholds);
        s.thresholds = std::move(thresholds);
    }
    return *s.thresholds;
}

// Reports the highest threshold that the player's payments have reached: with thresholds of 5, 20
// and 50 and a total of 30, the marker is 20, and a total of exactly 20 gives 20 as well. Below
// the first threshold the marker stays 0 and nothing is sent.
void BillingManager::trackPaymentMarkerFB() {
    const std::vector<double>& thresholds = trackMarkerThresholds();
    const double total = getOverallPayment();
    double marker = 0;
    for (const double threshold : thresholds) {
        if (total < threshold) {
            break;
        }
        marker = threshold;
    }
    if (marker > 0) {
        FBAppEventTrackAdapter::trackPaymentMarker(marker);
    }
}

} // namespace skyrowan
