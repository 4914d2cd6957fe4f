#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>
#include <vector>

namespace skyrowan {

/// A product as the store prices it.
struct StoreProduct {
    /// The kind of a product that is bought once and consumed.
    static constexpr auto ONE_TIME_KIND = "inapp";
    static constexpr auto SUBSCRIPTION_KIND = "subs";

    std::string id;
    std::string description;
    double price = 0;
    std::string currencySymbol;
    std::string currencyCode;
    std::string kind = ONE_TIME_KIND;
};

/// Where a transaction of the store stands.
enum class TransactionState {
    Purchasing,
    Deferred,
    Purchased,
    Cancelled,
    Restored,
    Failed,
    Refunded,
    Removed,
    NotAllowed
};

/// One transaction of the store.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string signature;
    std::string transactionReceipt;
    /// The signed purchase data.
    std::string originalMessage;
    TransactionState state = TransactionState::Purchased;
};

/// What a store's answer carries: an error code (a number as text), a message and the purchases concerned.
struct StoreAnswer {
    std::string errorCode;
    std::string message;
    std::vector<StorePurchase> purchases;
    std::vector<StoreProduct> products;
};

/// The phone's app store: prices, purchases and what the player owns. Every event carries a boxed `StoreAnswer`, and
/// none comes inside a call.
class StoreBilling : public EventDispatcher {
public:
    static constexpr auto SETUP_SUCCESS = EventName{"StoreBilling::SETUP_SUCCESS"};
    static constexpr auto SETUP_FAILURE = EventName{"StoreBilling::SETUP_FAILURE"};
    static constexpr auto PRODUCTS_LOADED = EventName{"StoreBilling::PRODUCTS_LOADED"};
    static constexpr auto PRODUCTS_FAILED = EventName{"StoreBilling::PRODUCTS_FAILED"};
    static constexpr auto PRODUCT_INVALID = EventName{"StoreBilling::PRODUCT_INVALID"};
    static constexpr auto PURCHASES_UPDATED = EventName{"StoreBilling::PURCHASES_UPDATED"};
    static constexpr auto PURCHASE_FAILED = EventName{"StoreBilling::PURCHASE_FAILED"};
    /// The player began a purchase in the store itself; `answerShouldAddPurchase` lets it go on.
    static constexpr auto SHOULD_ADD_PURCHASE = EventName{"StoreBilling::SHOULD_ADD_PURCHASE"};
    static constexpr auto GET_PURCHASES_COMPLETE = EventName{"StoreBilling::GET_PURCHASES_COMPLETE"};
    static constexpr auto GET_PURCHASES_FAILED = EventName{"StoreBilling::GET_PURCHASES_FAILED"};
    static constexpr auto CONSUME_SUCCESS = EventName{"StoreBilling::CONSUME_SUCCESS"};
    static constexpr auto CONSUME_FAILED = EventName{"StoreBilling::CONSUME_FAILED"};

    /// The store's answer to a product that is still owned.
    static constexpr auto ITEM_ALREADY_OWNED = "7";
    /// The buyer's cancellation, in the two forms that stores give.
    static constexpr auto USER_CANCELLED = "1";
    static constexpr auto USER_CANCELLED_OTHER = "-1005";

    static Ref<StoreBilling> createLocal();

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual bool canMakePayments() const = 0;
    /// The key checks the signatures of purchases.
    virtual void setup(const std::string& publicKey) = 0;
    /// What a test store sells, and at which prices; a real store keeps its catalogue and ignores this.
    virtual void offerForTesting(const std::vector<StoreProduct>& products) = 0;
    virtual void getProducts(const std::vector<std::string>& productIds,
                             const std::vector<std::string>& subscriptionIds) = 0;
    /// Says whether the request started.
    virtual bool makePurchase(const std::string& productId, int quantity) = 0;
    /// Closes the transaction at the store; says whether it did.
    virtual bool finishPurchase(const StorePurchase& purchase) = 0;
    /// Lets the product be bought again.
    virtual void consumePurchase(const std::string& productId) = 0;
    virtual bool canGetPurchases() const = 0;
    /// Lists what the player owns and has not consumed; says whether the request started.
    virtual bool getPurchases() = 0;
    virtual void answerShouldAddPurchase(bool shouldAdd) = 0;

    // For diagnosing a store; the game's own flow needs none of these.
    /// Transactions that the store holds open, such as deferred ones.
    virtual std::vector<StorePurchase> pendingPurchases() const = 0;
    virtual bool canShowProductView() const = 0;
    /// Opens the store's own page of a product.
    virtual void showProductView(const std::string& productId) = 0;
    virtual std::string appReceipt() const = 0;
    /// Says whether the store fetched the receipt anew.
    virtual bool refreshAppReceipt() = 0;
    /// Whether the store shows promoted products on its own pages.
    virtual bool supportsPromotions() const = 0;
    virtual std::vector<std::string> storeOrder() const = 0;
    virtual void setStoreOrder(const std::vector<std::string>& productIds) = 0;
    virtual bool promotionVisibility(const std::string& productId) const = 0;
    virtual void setPromotionVisibility(const std::string& productId, bool isVisible) = 0;

    virtual void dispose() = 0;
    /// A store for testing, which takes no money.
    virtual bool isTestStore() const = 0;
};

} // namespace skyrowan
