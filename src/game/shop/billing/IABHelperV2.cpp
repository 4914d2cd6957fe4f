/*
 * Drives the StoreBilling service through its events: a request registers its handlers, calls the
 * store, and the outcome arrives later in one of the handlers. The path runs from setup to the
 * product query, whose answer fills _products and then asks for owned purchases. Bought and owned
 * products both go out through onPurchaseSuccess, and completePurchase closes them once the game
 * has granted them. _isSetup gates the queries and purchases, while _products decides what counts
 * as consumable, so it has to be loaded before owned purchases are sorted.
 */
#include "game/shop/billing/IABHelperV2.h"

#include "engine/services/Services.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"

#include <algorithm>

namespace skyrowan {
namespace {

std::string joined(const std::vector<std::string>& texts) {
    return fmt::format("{}", fmt::join(texts, ","));
}

std::string describe(const StorePurchase& purchase) {
    return fmt::format("{} [{}] state {}", purchase.productId, purchase.transactionId,
                       static_cast<int>(purchase.state));
}

std::string publicKey() {
    return Config::getProjectConfig("market")["storePublicKey"].toString();
}

} // namespace

StoreBilling& IABHelperV2::store() {
    return Services::get<StoreBilling>();
}

// Strips each FORCE_LOG marker before writing, so "forceLogging setup()" loses its first word. The
// search restarts from the beginning because an erasure can join the text around it into a new
// marker; it ends because each pass shortens the line by 12 characters.
void IABHelperV2::log(const std::string& text) {
    std::string line = text;
    for (auto at = line.find(FORCE_LOG); at != std::string::npos; at = line.find(FORCE_LOG)) {
        line.erase(at, std::string_view(FORCE_LOG).size());
    }
    Log::log(std::string(TAG) + " " + line);
}

void IABHelperV2::construct() {}

// Listeners go first, so that nothing the store does while it is being disposed of reaches this
// object. The id lists, testProducts and the last _products are kept.
void IABHelperV2::dispose() {
    store().removeEventListeners();
    inventory.clear();
    purchases.clear();
    store().dispose();
    _isSetup = false;
    _onSetup = nullptr;
    onProducts = nullptr;
    onPurchaseSuccess = nullptr;
    onPurchaseRestored = nullptr;
    onPurchaseCancelled = nullptr;
    onPurchaseFailed = nullptr;
}

bool IABHelperV2::isTestStore() const {
    return store().isTestStore();
}

// Takes handlers that read the StoreAnswer. Those without a parameter, such as onSetupSuccess, do
// not fit this signature and are registered on the store directly.
void IABHelperV2::listen(EventName name, void (IABHelperV2::*handler)(const StoreAnswer&)) {
    store().addEventListener(name, callback(this, handler));
}

// The callback is called from onSetupSuccess with true or from onSetupFailure with false, and from
// nowhere else.
void IABHelperV2::setup(Callback<bool> onSetup) {
    log("setup()");
    _onSetup = std::move(onSetup);
    if (_isSetup) {
        return;
    }
    try {
        const bool isSupported = store().isSupported();
        log(fmt::format("isSupported: {}", isSupported));
        if (!isSupported) {
            log("billing is not supported");
            return;
        }
        log(fmt::format("version: {} canMakePayments: {}", store().version(), store().canMakePayments()));
        // The handlers and the test products are in place before the store's setup starts, so an
        // answer that comes during that call is already heard.
        store().addEventListener(StoreBilling::SETUP_SUCCESS, callback(this, &IABHelperV2::onSetupSuccess));
        listen(StoreBilling::SETUP_FAILURE, &IABHelperV2::onSetupFailure);
        listen(StoreBilling::PURCHASES_UPDATED, &IABHelperV2::onPurchasesUpdated);
        store().addEventListener(StoreBilling::SHOULD_ADD_PURCHASE, callback(this, &IABHelperV2::onShouldAddPurchase));
        store().offerForTesting(testProducts);
        store().setup(publicKey());
    } catch (const std::exception& error) {
        log(error.what());
    }
}

void IABHelperV2::onSetupSuccess() {
    log(fmt::format("setup success canMakePayments: {}", store().canMakePayments()));
    // Set before the callback runs, so that the callback can call getProducts at once; with the
    // flag still false, queryProducts would return without asking.
    _isSetup = true;
    _onSetup(true);
}

void IABHelperV2::onSetupFailure(const StoreAnswer& answer) {
    log("setup FAILURE! [" + answer.errorCode + "]::" + answer.message);
    _onSetup(false);
}

void IABHelperV2::getProducts() {
    queryProducts(productIds, subscriptionIds);
}

// Shares its handlers with getProducts, so the answer for this one product replaces the whole of
// _products and goes to onProducts too.
void IABHelperV2::getProduct(const std::string& productId) {
    queryProducts({productId}, {});
}

void IABHelperV2::queryProducts(const std::vector<std::string>& ids, const std::vector<std::string>& subscriptions) {
    if (!_isSetup) {
        return;
    }
    log("getProducts: [" + joined(ids) + "] , [" + joined(subscriptions) + "]");
    // Each handler is removed before it is added, so that repeated queries do not answer one event
    // several times.
    for (const auto& [name, handler] : {std::pair{StoreBilling::PRODUCTS_LOADED, &IABHelperV2::onProductsLoaded},
                                        {StoreBilling::PRODUCTS_FAILED, &IABHelperV2::onProductsFailed},
                                        {StoreBilling::PRODUCT_INVALID, &IABHelperV2::onProductInvalid}}) {
        store().removeEventListener(name, callback(this, handler));
        listen(name, handler);
    }
    store().getProducts(ids, subscriptions);
}

void IABHelperV2::onProductsLoaded(const StoreAnswer& answer) {
    log("products loaded");
    for (const StoreProduct& product : answer.products) {
        log(fmt::format("{} {}{} {}", product.id, product.currencySymbol, numberToString(product.price),
                        product.currencyCode));
    }
    // Stored before getPurchases runs below, because isOneTimeProduct looks up the kind of each
    // owned product here. The game also receives the prices before any owned product is delivered
    // by that call.
    _products = answer.products;
    onProducts(_products);
    // What was bought while the game could not grant it is still owned; now it can be known for what it is.
    getPurchases();
}

void IABHelperV2::onProductsFailed(const StoreAnswer& answer) {
    log("products FAILED:: " + answer.message);
}

void IABHelperV2::onProductInvalid(const StoreAnswer& answer) {
    log("invalid product:" + answer.errorCode + ":" + answer.message);
}

void IABHelperV2::makePurchase(const std::string& productId) {
    log("makePurchaseByProductId( " + productId + " )");
    if (!_isSetup) {
        return;
    }
    listen(StoreBilling::PURCHASES_UPDATED, &IABHelperV2::onPurchasesUpdated);
    listen(StoreBilling::PURCHASE_FAILED, &IABHelperV2::onPurchaseFailedEvent);
    // The returned flag is only logged. The real outcome comes through PURCHASES_UPDATED or
    // PURCHASE_FAILED, which is why both are listened to before this call.
    const bool hasStarted = store().makePurchase(productId, 1);
    log(fmt::format("makePurchase( {} ) = {}", productId, hasStarted));
}

void IABHelperV2::onPurchasesUpdated(const StoreAnswer& answer) {
    log("purchases updated [" + answer.errorCode + "]:" + answer.message);
    for (const StorePurchase& purchase : answer.purchases) {
        log(describe(purchase));
        switch (purchase.state) {
        // Still undecided: the transaction is left open, and no callback runs until a later update
        // brings another state.
        case TransactionState::Purchasing:
        case TransactionState::Deferred:
            break;
        // Not finished here. The game grants the product first and then calls completePurchase;
        // finishing earlier would close a transaction whose goods were not yet booked.
        case TransactionState::Purchased:
            log("purchase success");
            onPurchaseSuccess(purchase);
            break;
        case TransactionState::Cancelled:
            store().finishPurchase(purchase);
            onPurchaseCancelled(std::optional(purchase.productId), answer);
            break;
        // Handed over before it is finished, and not consumed, unlike a one-time product that goes
        // through completePurchase.
        case TransactionState::Restored:
            onPurchaseRestored(purchase);
            store().finishPurchase(purchase);
            break;
        default:
            store().finishPurchase(purchase);
            break;
        }
    }
}

void IABHelperV2::completePurchase(const StorePurchase& purchase) {
    store().finishPurchase(purchase);
    // A subscription is finished but not consumed, since it stays owned for its term.
    if (!isOneTimeProduct(purchase.productId)) {
        return;
    }
    // An empty id that is not in _products counts as one-time and gets this far, so it is stopped
    // here before the store is asked to consume it.
    if (purchase.productId.empty()) {
        log("can't consumePurchase(): ");
        return;
    }
    log("consumePurchase(): " + purchase.productId);
    store().addEventListener(StoreBilling::CONSUME_SUCCESS, callback([] { log("consume success"); }));
    store().addEventListener(StoreBilling::CONSUME_FAILED, callback([] { log("consume failed"); }));
    store().consumePurchase(purchase.productId);
}

// Ends in onPurchaseFailed for every error, but the product id is set only when a transaction was
// finished here. For an item already owned, getPurchases is asked to deliver it again through
// onPurchaseSuccess, and the id stays empty; for a cancellation by the user nothing is finished
// and it stays empty too.
void IABHelperV2::onPurchaseFailedEvent(const StoreAnswer& answer) {
    log("purchase failed [" + answer.errorCode + "] :: " + answer.message);
    std::optional<std::string> productId;
    if (answer.errorCode == StoreBilling::ITEM_ALREADY_OWNED) {
        getPurchases();
    } else if (answer.errorCode != StoreBilling::USER_CANCELLED &&
               answer.errorCode != StoreBilling::USER_CANCELLED_OTHER && !answer.purchases.empty()) {
        store().finishPurchase(answer.purchases.front());
        productId = answer.purchases.front().productId;
    }
    onPurchaseFailed(productId, answer);
}

// Runs on request, after each product answer and after an "already owned" failure. A product not
// yet consumed can therefore reach onPurchaseSuccess more than once, and its receiver has to cope
// with repeats.
void IABHelperV2::getPurchases() {
    if (!_isSetup) {
        return;
    }
    if (!store().canGetPurchases()) {
        log("getPurchases not supported");
        return;
    }
    listen(StoreBilling::GET_PURCHASES_COMPLETE, &IABHelperV2::onGetPurchasesComplete);
    store().addEventListener(StoreBilling::GET_PURCHASES_FAILED, callback(this, &IABHelperV2::onGetPurchasesFailed));
    log(fmt::format("getPurchases() = {}", store().getPurchases()));
}

void IABHelperV2::onGetPurchasesComplete(const StoreAnswer& answer) {
    log("getPurchasesCompleteHandler()");
    for (const StorePurchase& purchase : answer.purchases) {
        log(describe(purchase));
        // Also a product that this run's group no longer sells: what was paid for is given.
        if (isOneTimeProduct(purchase.productId)) {
            onPurchaseSuccess(purchase);
        }
    }
}

void IABHelperV2::onGetPurchasesFailed() {
    log("getPurchasesFailedHandler()");
}

// Accepts every purchase the store asks about. Its updates need no makePurchase from here, because
// setup already listens to PURCHASES_UPDATED.
void IABHelperV2::onShouldAddPurchase() {
    log("purchaseRequest_shouldAddPurchaseHandler");
    store().answerShouldAddPurchase(true);
}

// Diagnostics

void IABHelperV2::showProductView() {
    // Calling front() on an empty vector is undefined, hence the check.
    showProductViewByProductId(productIds.empty() ? std::string() : productIds.front());
}

void IABHelperV2::showProductViewByProductId(const std::string& productId) {
    if (!store().canShowProductView()) {
        log("showProductView not supported");
        return;
    }
    log("showProductView( " + productId + " )");
    store().showProductView(productId);
}

void IABHelperV2::purchaseProduct() {
    if (!productIds.empty()) {
        makePurchase(productIds.front());
    }
}

void IABHelperV2::purchaseSubscription() {
    if (!subscriptionIds.empty()) {
        makePurchase(subscriptionIds.front());
    }
}

void IABHelperV2::finishPurchase() {
    if (!purchases.empty()) {
        log(fmt::format("finishPurchase( {} ) = {}", describe(purchases.front()),
                        store().finishPurchase(purchases.front())));
    }
}

// Finishes only the first pending transaction, so several of them take several calls. Nothing is
// granted or consumed here.
void IABHelperV2::finishPendingPurchase() {
    const std::vector<StorePurchase> pending = store().pendingPurchases();
    if (pending.empty()) {
        log("NO PENDING PURCHASES");
        return;
    }
    log(fmt::format("finishPendingPurchase( {} ) = {}", describe(pending.front()),
                    store().finishPurchase(pending.front())));
}

void IABHelperV2::getPendingPurchases() {
    const std::string rule(40, '=');
    log(rule);
    for (const StorePurchase& purchase : store().pendingPurchases()) {
        log(describe(purchase));
    }
    log(rule);
}

void IABHelperV2::getAppReceipt() {
    log("app receipt: " + store().appReceipt());
}

void IABHelperV2::refreshAppReceipt() {
    log(fmt::format("refreshAppReceipt() = {}", store().refreshAppReceipt()));
    getAppReceipt();
}

bool IABHelperV2::hasPromotions() const {
    if (!store().supportsPromotions()) {
        log("Promotions NOT SUPPORTED");
    }
    return store().supportsPromotions();
}

void IABHelperV2::getStoreOrder() {
    if (hasPromotions()) {
        log("store order: [" + joined(store().storeOrder()) + "]");
    }
}

void IABHelperV2::setStoreOrder() {
    if (hasPromotions()) {
        store().setStoreOrder({PROMOTION_SAMPLE_IDS.begin(), PROMOTION_SAMPLE_IDS.end()});
        // Reads the order back, so the log shows what the store holds and not just what was sent.
        getStoreOrder();
    }
}

void IABHelperV2::getPromotionVisibility() {
    if (!hasPromotions()) {
        return;
    }
    for (const std::string_view id : PROMOTION_SAMPLE_IDS) {
        log(fmt::format("promotion visibility {}: {}", id, store().promotionVisibility(std::string(id))));
    }
}

void IABHelperV2::setPromotionVisibility() {
    if (!hasPromotions()) {
        return;
    }
    // Shows the first sample and hides the others, so that a reading tells the two apart.
    for (const std::string_view id : PROMOTION_SAMPLE_IDS) {
        store().setPromotionVisibility(std::string(id), id == PROMOTION_SAMPLE_IDS.front());
    }
    getPromotionVisibility();
}

// An id missing from _products counts as one-time, so before the first product answer every id
// does. The result decides both what completePurchase consumes and what onGetPurchasesComplete
// delivers; a subscription is recognised only while its row is loaded.
bool IABHelperV2::isOneTimeProduct(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
    return found == _products.end() || found->kind == StoreProduct::ONE_TIME_KIND;
}

} // namespace skyrowan
