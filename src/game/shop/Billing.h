#pragma once

#include "engine/core/Value.h"
#include "game/session/Service.h"
#include "game/shop/billing/CurrencyItem.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// What the banks, the offers, the wheel and the start-up ask of the store: its products for the player, their
/// purchase, and what the player has paid. The billing manager answers it (`BillingManager::answerStore`, given by
/// `assembleContext`); in a context not given its answer, these harmless answers stand: the store has no goods,
/// a purchase goes nowhere, and the player has paid nothing.
class Billing : public Service {
public:
    static constexpr auto TYPE_BANK = "bank";
    static constexpr auto TYPE_SPIN = "spin";
    static constexpr auto TYPE_NO_ADS = "noads";
    static constexpr auto TYPE_OFFER = "offer";
    static constexpr auto FREE_AD_PACK_PRODUCT_ID = "com.free.ad1";
    static constexpr auto DEFAULT_GROUP_ID = "Default";

    using Goods = std::optional<std::vector<Ref<CurrencyItem>>>;

    virtual ~Billing() = default;

    /// Connects to the store and hears its answers.
    virtual void setup() {}
    /// Asks the store once it is ready, or tells again of the goods that are loaded.
    virtual void initGoods() {}
    virtual void makePurchase(const std::string& /*productId*/) {}
    virtual void restorePurchases() {}
    virtual void chargeFreeBankItem(const CurrencyItem& /*item*/) {}
    /// Grants what came before the game had started.
    virtual void chargeOfflineProducts() {}
    /// None before the store was asked; empty while it has not answered.
    virtual const Goods& marketGoods() {
        static const Goods none;
        return none;
    }
    /// None when there is no offer among the goods.
    virtual Goods getOfferItems() { return {}; }
    virtual Ref<CurrencyItem> getCurrencyItem(const std::string& /*productId*/) { return nullptr; }
    virtual bool hasCurrencyItem(const std::string& /*productId*/) { return false; }
    /// The products of the player's payment group; fixed at the first read.
    virtual const std::vector<Value>& biilingProductsConfig() {
        static const std::vector<Value> none;
        return none;
    }
    /// A store that takes no money.
    virtual bool isTestStore() { return false; }
    virtual bool isMobilePayUser() { return false; }
    virtual void trackPaymentMarkerFB() {}
    /// A timestamp of 0 or less is the server's now.
    virtual void updateBoughtItemsCount(const std::string& /*productId*/, double /*timestamp*/ = -1) {}
    virtual int getBoughtItemsCount(const std::string& /*productId*/) { return 0; }
    /// In dollars.
    virtual double getOverallPayment() { return 0; }
};

} // namespace skyrowan
