/*
 * Plays a store whose answers are scripted. `makePurchase` draws a new transaction and
 * `answerPurchase` settles it by `_answer`; what is bought joins the owned list in the save until
 * `consumePurchase` takes it out, while deferred purchases wait in memory only. `setup` has to
 * succeed first, since purchases, queries and consumption are turned down until `_isSetup` is
 * true. Results reach the game as events through `send`, in a later turn, and the returned
 * booleans say only whether the call was taken.
 */
#include "engine/services/local/LocalStoreBilling.h"

#include "engine/host/Host.h"
#include "engine/host/Store.h"
#include "engine/time/Timer.h"

#include <algorithm>

namespace skyrowan {
namespace {

// The owned purchases are a list of maps, the serial is the last transaction number given out, and
// the third is a running count of consumed purchases.
constexpr auto OWNED_KEY = "owned";
constexpr auto SERIAL_KEY = "serial";
constexpr auto CONSUMED_KEY = "consumed";

// The state is left out, so a purchase read back by `purchaseOf` doesn't carry the one it had.
// `getPurchases` therefore sets it again. Both functions must name the same fields, or one is lost
// between runs.
Value toValue(const StorePurchase& purchase) {
    return Value::map({{"productId", purchase.productId},
                       {"transactionId", purchase.transactionId},
                       {"signature", purchase.signature},
                       {"transactionReceipt", purchase.transactionReceipt},
                       {"originalMessage", purchase.originalMessage}});
}

StorePurchase purchaseOf(const Value& stored) {
    return {.productId = stored["productId"].toString(),
            .transactionId = stored["transactionId"].toString(),
            .signature = stored["signature"].toString(),
            .transactionReceipt = stored["transactionReceipt"].toString(),
            .originalMessage = stored["originalMessage"].toString()};
}

// Works on its own copy, so the purchase kept in the owned or deferred list is not changed by what
// an event reports.
StorePurchase withState(StorePurchase purchase, TransactionState state) {
    purchase.state = state;
    return purchase;
}

} // namespace

Ref<StoreBilling> StoreBilling::createLocal() {
    return make<LocalStoreBilling>();
}

Store& LocalStoreBilling::table() const {
    return Host::instance().store(STORE_NAME);
}

// Reads a word and, after a colon, a delay in seconds: "defer:2.5" sets `Answer::Defer` and 2500
// milliseconds. Without a colon the whole option is the word and the delay stays as it was. A word
// not in the table leaves `_answer` unchanged, and a negative delay becomes 0.
void LocalStoreBilling::readOption() {
    static constexpr std::pair<std::string_view, Answer> ANSWERS[] = {{"purchase", Answer::Purchase},
                                                                      {"defer", Answer::Defer},
                                                                      {"cancel", Answer::Cancel},
                                                                      {"fail", Answer::Fail},
                                                                      {"silent", Answer::Silent}};
    const std::string& option = Host::instance().options().testStore;
    const std::string name = option.substr(0, option.find(':'));
    for (const auto& [word, answer] : ANSWERS) {
        if (word == name) {
            _answer = answer;
        }
    }
    // A silent store says nothing at all, not even what it sells.
    _listsProducts = _answer != Answer::Silent;
    if (const auto colon = option.find(':'); colon != std::string::npos) {
        _answerDelay = static_cast<Milliseconds>(std::max(0.0, parseNumber(option.substr(colon + 1))) * 1000);
    }
}

void LocalStoreBilling::setup(const std::string&) {
    // One call of `setAnswer`, `setAnswerDelay` or `setListsProducts` is enough to keep the whole
    // option from being read, so that it can't overwrite what a test has set.
    if (!_isScripted) {
        readOption();
    }
    _isSetup = _setupSucceeds;
    if (_setupSucceeds) {
        send(SETUP_SUCCESS, {});
    } else {
        send(SETUP_FAILURE, {.errorCode = FAILURE_CODE, .message = "The test store is switched off."});
    }
}

void LocalStoreBilling::getProducts(const std::vector<std::string>& productIds, const std::vector<std::string>&) {
    // No event at all is sent here, so a caller that waits for the products needs a time limit of
    // its own.
    if (!_isSetup || !_listsProducts) {
        return;
    }
    StoreAnswer answer;
    // The answer follows the order of the ids asked for and leaves out those that aren't in the
    // catalogue. It may be empty and is sent even then.
    for (const std::string& id : productIds) {
        const auto found = std::ranges::find(_catalogue, id, &StoreProduct::id);
        if (found != _catalogue.end()) {
            answer.products.push_back(*found);
        }
    }
    send(PRODUCTS_LOADED, std::move(answer));
}

std::vector<StorePurchase> LocalStoreBilling::owned() const {
    std::vector<StorePurchase> purchases;
    for (const Value& stored : table().get(OWNED_KEY).items()) {
        purchases.push_back(purchaseOf(stored));
    }
    return purchases;
}

int LocalStoreBilling::consumedCount() const {
    return table().get(CONSUMED_KEY).toInt();
}

// Replaces the whole stored list, so callers read it with `owned`, change it and hand all of it
// back.
void LocalStoreBilling::setOwned(const std::vector<StorePurchase>& purchases) const {
    const Value list = Value::list();
    for (const StorePurchase& purchase : purchases) {
        list.push(toValue(purchase));
    }
    table().set(OWNED_KEY, list);
}

StorePurchase LocalStoreBilling::newPurchase(const std::string& productId) const {
    // The number is stored as soon as it is drawn, so it isn't given out again in a later run, and
    // a purchase that is then cancelled or fails uses one up too. After serial 4 comes "TEST.5"
    // with the receipt "test-receipt-TEST.5".
    const int serial = table().get(SERIAL_KEY).toInt() + 1;
    table().set(SERIAL_KEY, serial);
    const std::string transaction = fmt::format("TEST.{}", serial);
    return {.productId = productId,
            .transactionId = transaction,
            .signature = "test-signature",
            .transactionReceipt = "test-receipt-" + transaction,
            .originalMessage = fmt::format(R"({{"orderId":"{}","productId":"{}"}})", transaction, productId)};
}

bool LocalStoreBilling::makePurchase(const std::string& productId, int) {
    if (!_isSetup) {
        return false;
    }
    const std::vector<StorePurchase> purchases = owned();
    if (std::ranges::find(purchases, productId, &StorePurchase::productId) != purchases.end()) {
        // Returns true although the purchase fails, because the refusal arrives as an event. A
        // product can be bought again only once it has been consumed.
        send(PURCHASE_FAILED, {.errorCode = ITEM_ALREADY_OWNED, .message = "Item already owned."}, _answerDelay);
        return true;
    }
    answerPurchase(newPurchase(productId));
    return true;
}

void LocalStoreBilling::answerPurchase(const StorePurchase& purchase) {
    switch (_answer) {
    case Answer::Purchase: {
        // Owned from the moment the store has taken the order, whatever becomes of the game afterwards.
        std::vector<StorePurchase> purchases = owned();
        purchases.push_back(purchase);
        setOwned(purchases);
        send(PURCHASES_UPDATED, {.purchases = {withState(purchase, TransactionState::Purchased)}}, _answerDelay);
        break;
    }
    case Answer::Defer:
        // Not owned yet: the purchase moves to the owned list only through `completeDeferred`.
        _deferred.push_back(purchase);
        send(PURCHASES_UPDATED, {.purchases = {withState(purchase, TransactionState::Deferred)}}, _answerDelay);
        break;
    case Answer::Cancel:
        // A cancelled purchase arrives as an update with its state, not as `PURCHASE_FAILED` as in
        // the next case, so listeners have to check the state.
        send(PURCHASES_UPDATED, {.purchases = {withState(purchase, TransactionState::Cancelled)}}, _answerDelay);
        break;
    case Answer::Fail:
        send(PURCHASE_FAILED,
             {.errorCode = FAILURE_CODE,
              .message = "The test store refused the purchase.",
              .purchases = {withState(purchase, TransactionState::Failed)}},
             _answerDelay);
        break;
    // The order gets no event and isn't kept, though its serial number is spent.
    case Answer::Silent:
        break;
    }
}

void LocalStoreBilling::completeDeferred() {
    // The answer is switched to `Purchase` for the length of the loop, because under `Defer`
    // `answerPurchase` would only put each purchase back on the list. The list is emptied before
    // the loop, and the purchases keep the transaction ids they were first reported with.
    const Answer answer = std::exchange(_answer, Answer::Purchase);
    for (const StorePurchase& purchase : std::exchange(_deferred, {})) {
        answerPurchase(purchase);
    }
    _answer = answer;
}

// Matches by transaction, as several deferred purchases may be for one product. The owned list
// isn't touched: a finished purchase stays owned until it is consumed.
bool LocalStoreBilling::finishPurchase(const StorePurchase& purchase) {
    std::erase_if(_deferred,
                  [&](const StorePurchase& deferred) { return deferred.transactionId == purchase.transactionId; });
    return _isSetup;
}

std::string LocalStoreBilling::appReceipt() const {
    // Counts the serial numbers drawn, not the purchases that went through: three orders of which
    // one was cancelled and one consumed read "3 transactions, 1 consumed".
    return fmt::format("test store receipt: {} transactions, {} consumed", table().get(SERIAL_KEY).toInt(),
                       consumedCount());
}

bool LocalStoreBilling::promotionVisibility(const std::string& productId) const {
    // Only hidden products are listed, so one never mentioned before counts as visible.
    return std::ranges::find(_hiddenPromotions, productId) == _hiddenPromotions.end();
}

void LocalStoreBilling::setPromotionVisibility(const std::string& productId, bool isVisible) {
    // Erasing first keeps each id in the list at most once, however often it is hidden.
    std::erase(_hiddenPromotions, productId);
    if (!isVisible) {
        _hiddenPromotions.push_back(productId);
    }
}

void LocalStoreBilling::consumePurchase(const std::string& productId) {
    std::vector<StorePurchase> purchases = owned();
    const auto found = std::ranges::find(purchases, productId, &StorePurchase::productId);
    // Needs both a finished setup and an owned purchase of the product. Otherwise the store is
    // left as it is and only the failure event goes out.
    if (!_isSetup || found == purchases.end()) {
        send(CONSUME_FAILED, {.errorCode = FAILURE_CODE, .message = "Nothing to consume: " + productId});
        return;
    }
    purchases.erase(found);
    setOwned(purchases);
    table().set(CONSUMED_KEY, consumedCount() + 1);
    send(CONSUME_SUCCESS, {});
}

bool LocalStoreBilling::getPurchases() {
    if (!_isSetup) {
        return false;
    }
    std::vector<StorePurchase> purchases = owned();
    for (StorePurchase& purchase : purchases) {
        // Owned purchases come from the save without their state, and being on that list means
        // that they were bought.
        purchase.state = TransactionState::Purchased;
    }
    send(GET_PURCHASES_COMPLETE, {.purchases = std::move(purchases)});
    return true;
}

// The saved purchases and the counts stay. A new `setup` makes the store usable again, but
// listeners have to be added anew.
void LocalStoreBilling::dispose() {
    removeEventListeners();
    _isSetup = false;
}

void LocalStoreBilling::send(EventName name, StoreAnswer answer, Milliseconds delay) {
    // The callback holds copies of the name and the answer, since the caller's own are gone by the
    // time it runs. Even with no delay, `makePurchase` returns before its event is dispatched.
    Timer::after(delay, callback(this, [this, name, answer] { dispatch(name, Value::box(answer)); }));
}

} // namespace skyrowan
