#pragma once

#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/shop/offers/OfferTracking.h"

namespace skyrowan {

class CurrencyItem;

/// Sells a store bundle that carries boosters: its coins, soft currency and discount, and the boosters in reward
/// slots, which rise when it is bought.
class OfferWithBoosters : public LevelRewardFlexible {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::OfferWithBoosters"};

    static constexpr auto COUNT_TF = "interactiveLayer.offerContainer.countTF";
    static constexpr auto SOFT_TF = "interactiveLayer.offerContainer.softTF";
    static constexpr auto SOFT_ICON = "interactiveLayer.offerContainer.softIcon";
    static constexpr auto DISCOUNT_TF = "interactiveLayer.offerContainer.discountTF";
    static constexpr auto OLD_PRICE_TF = "interactiveLayer.offerContainer.oldPriceTF";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto TEST_STORE_NOTICE = "interactiveLayer.testStoreNotice";

    static Ref<DialogMobile> create(const std::string& viewName);

    void construct(const std::string& viewName = {}, bool isAdditionalName = false);
    void activate() override;
    /// Without a purchase it closes at once, without the collect.
    void closeDialog() override;

    const Ref<CurrencyItem>& product() const { return _product; }
    const std::vector<Ref<ItemData>>& rewards() const { return _rewards; }

protected:
    /// Takes the product and the location name; the product taken first stays.
    void prepare(const Value& params) override;

private:
    void writeTexts();
    void onMainButton();
    void onPurchased(const Value& purchase);
    void completeAtOnce();

    Ref<CurrencyItem> _product;
    std::string _location;
    OfferTracking _tracking;
};

} // namespace skyrowan
