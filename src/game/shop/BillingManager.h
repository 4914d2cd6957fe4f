#pragma once

#include "engine/core/Value.h"
#include "game/shop/Billing.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class Context;
struct StorePurchase;
struct StoreProduct;
struct StoreAnswer;

/// Sells the store's products: knows which exist for the player, prices them at the store, starts their purchases
/// and grants what the store reports, exactly once per transaction, also when the game stopped in between. What the
/// folders ask of it is the context's `Billing`, which it answers.
class BillingManager {
public:
    /// Answers what the folders ask of the store (`Billing`) and what the player's conditions ask of it
    /// (`PaymentPrices`) in the context.
    static void answerStore(Context& context);
    static void answerPrices(Context& context);

    // The answer's bodies, which the service reaches; the folders ask `Billing`.
    BillingManager() = delete;

    static void setup();
    /// Asks the store once it is ready, or tells again of the goods that are loaded.
    static void initGoods();
    static void makePurchase(const std::string& productId);
    static void restorePurchases() {}
    static void chargeFreeBankItem(const CurrencyItem& item);
    /// Grants what came before the game had started.
    static void chargeOfflineProducts();

    /// None before the store was asked; empty while it has not answered.
    static const std::optional<std::vector<Ref<CurrencyItem>>>& marketGoods();
    /// None when there is no offer among the goods.
    static std::optional<std::vector<Ref<CurrencyItem>>> getOfferItems();
    static Ref<CurrencyItem> getCurrencyItem(const std::string& productId);
    static bool hasCurrencyItem(const std::string& productId);
    static bool isFreeItem(const CurrencyItem& item);

    /// The products of the player's payment group; fixed at the first read.
    static const std::vector<Value>& biilingProductsConfig();
    /// Those of every group.
    static const std::vector<Value>& allBiilingProductsConfig();

    static bool isReady();
    /// A store that takes no money.
    static bool isTestStore();
    static bool isMobilePayUser();
    static bool logEnabled();
    static void setLogEnabled(bool enabled);

    static const std::vector<double>& trackMarkerThresholds();
    static void trackPaymentMarkerFB();
    /// A timestamp of 0 or less is the server's now.
    static void updateBoughtItemsCount(const std::string& productId, double timestamp = -1);
    static int getBoughtItemsCount(const std::string& productId);
    /// In dollars.
    static double getOverallPayment();
    static double getPriceByTier(const std::string& tier);

private:
    static void onIABSetupHandler(bool isSuccess);
    static void onProducts(const std::vector<StoreProduct>& products);
    static void onPurchaseSuccess(const StorePurchase& purchase);
    static void onPurchaseRestored(const StorePurchase& purchase);
    static void onPurchaseCancelled(const std::optional<std::string>& productId, const StoreAnswer& answer);
    static void onPurchaseFailed(const std::optional<std::string>& productId, const StoreAnswer& answer);
    static void handlePurchase(const StorePurchase& purchase, bool isRestored);
    /// Finishes and consumes a granted purchase at the store.
    static void completePurchase(const StorePurchase& purchase, bool isRestored);
    static void chargeProductById(const std::string& productId, const std::string& reason = {});
    /// Pays a bank or offer product's coins, soft currency and boosters, and reports the new balances.
    static void chargeBankItem(const Value& record, const std::string& reason);
    static void trackSucessfullPurchase(const StorePurchase& purchase);
    static void removeFreeItem();
};

} // namespace skyrowan
