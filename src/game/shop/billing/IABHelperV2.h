#pragma once

#include "engine/core/Callback.h"
#include "engine/services/StoreBilling.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// The game's one way to the app store: sets it up, prices the products, buys them, and hands each transaction to
/// its callback. A bought product is consumed only when the game says that it has been granted (`completePurchase`),
/// so that the store keeps it until then; owned products are delivered again once the prices are known.
class IABHelperV2 : public Object {
public:
    static constexpr auto TAG = "IABHelperV2";
    static constexpr auto FORCE_LOG = "forceLogging";

    using PurchaseCallback = Callback<const StorePurchase&>;
    using ErrorCallback = Callback<const std::optional<std::string>&, const StoreAnswer&>;

    void construct();
    void dispose();

    void setup(Callback<bool> onSetup);
    void getProducts();
    void makePurchase(const std::string& productId);
    /// Finishes the transaction and consumes its product, once the game has booked what it gives.
    void completePurchase(const StorePurchase& purchase);
    /// Delivers again what the player owns and has not consumed.
    void getPurchases();
    void restorePurchases() {}
    bool isSetup() const { return _isSetup; }

    // Diagnostics of the store, for a developer; the game calls none of them.
    void getProduct(const std::string& productId);
    /// The store's page of the first product.
    void showProductView();
    void showProductViewByProductId(const std::string& productId);
    void purchaseProduct();
    void purchaseSubscription();
    /// Finishes the first transaction of `purchases`.
    void finishPurchase();
    void finishPendingPurchase();
    void getPendingPurchases();
    void getAppReceipt();
    void refreshAppReceipt();
    void getStoreOrder();
    void setStoreOrder();
    void getPromotionVisibility();
    void setPromotionVisibility();

    /// A store that takes no money.
    bool isTestStore() const;

    std::vector<std::string> productIds;
    std::vector<std::string> subscriptionIds;
    /// Carried for the store; nothing fills or reads it.
    std::vector<StorePurchase> inventory;
    /// What `finishPurchase` takes from; nothing fills it.
    std::vector<StorePurchase> purchases;
    /// What a test store is to sell.
    std::vector<StoreProduct> testProducts;
    Callback<const std::vector<StoreProduct>&> onProducts;
    PurchaseCallback onPurchaseSuccess;
    PurchaseCallback onPurchaseRestored;
    ErrorCallback onPurchaseCancelled;
    ErrorCallback onPurchaseFailed;
    bool verbose = false;

private:
    static StoreBilling& store();
    static void log(const std::string& text);

    /// The products whose order and visibility on the store's pages the diagnostics read and set.
    static constexpr std::array<std::string_view, 2> PROMOTION_SAMPLE_IDS = {"com.lumenfold.skyrowanfr.coin1",
                                                                             "com.lumenfold.skyrowanfr.coin2"};

    void queryProducts(const std::vector<std::string>& ids, const std::vector<std::string>& subscriptions);
    bool hasPromotions() const;
    void listen(EventName name, void (IABHelperV2::*handler)(const StoreAnswer&));
    void onSetupSuccess();
    void onSetupFailure(const StoreAnswer& answer);
    void onProductsLoaded(const StoreAnswer& answer);
    void onProductsFailed(const StoreAnswer& answer);
    void onProductInvalid(const StoreAnswer& answer);
    void onPurchasesUpdated(const StoreAnswer& answer);
    void onPurchaseFailedEvent(const StoreAnswer& answer);
    void onShouldAddPurchase();
    void onGetPurchasesComplete(const StoreAnswer& answer);
    void onGetPurchasesFailed();
    bool isOneTimeProduct(const std::string& productId) const;

    Callback<bool> _onSetup;
    std::vector<StoreProduct> _products;
    bool _isSetup = false;
};

} // namespace skyrowan
