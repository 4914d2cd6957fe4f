#pragma once

#include "game/shop/offers/OfferTracking.h"
#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class CurrencyItem;

/// Sells one discounted store pack: its title, discount and price, a buy button and a close button.
class OfferWindowMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::OfferWindowMobile"};

    static constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
    static constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";
    static constexpr auto COUNT_TF = "background.hotOfferTwo.labelX.textX";
    static constexpr auto BONUS_TF = "background.hotOfferTwo.labelX.textXBonus";
    static constexpr auto DISCOUNT_TF = "background.hotOfferTwo.text_discount";
    /// Shown while the store takes no money.
    static constexpr auto TEST_STORE_NOTICE = "interactiveLayer.testStoreNotice";

    /// The view's entry may rename the elements in "elementsPathMap".
    std::string elementPath(std::string_view key, std::string_view fallback) const;
    const Ref<CurrencyItem>& product() const { return _product; }
    const std::string& location() const { return _location; }

    void activate() override;

protected:
    /// Takes the product and the location name.
    void prepare(const Value& params) override;
    void onMainButton();
    void onPurchased(const Value& purchase);

    Ref<CurrencyItem> _product;
    std::string _location;
    OfferTracking _tracking;
};

} // namespace skyrowan
