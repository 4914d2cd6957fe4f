#pragma once

#include "engine/core/Value.h"
#include "game/session/Context.h"
#include "game/shop/OfferManager.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class Context;
class CurrencyItem;
class IABHelperV2;
struct StorePurchase;
struct StoreProduct;
struct StoreAnswer;

/// Sells the store's products: knows which exist for the player, prices them at the store, starts their purchases
/// and grants what the store reports, exactly once per transaction, also when the game stopped in between.
class BillingManager {
public:
    /// Answers what the player's conditions ask of the store (`PaymentPrices`) in the context.
    static void answerPrices(Context& context);

    static constexpr auto TYPE_BANK = "bank";
    static constexpr auto TYPE_SPIN = "spin";
    static constexpr auto TYPE_NO_ADS = "noads";
    static constexpr auto TYPE_OFFER = "offer";
    static constexpr auto FREE_AD_PACK_PRODUCT_ID = "com.free.ad1";
    static constexpr auto DEFAULT_GROUP_ID = "Default";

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
    static OfferManager& offerManager() { return context().one<OfferManager>(); }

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
