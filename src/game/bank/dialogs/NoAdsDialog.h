#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

class CurrencyItem;

/// Sells the ad-free game as a store product; buying it makes the player a payer, which ends interstitials.
///
/// Parameters: the product's record.
class NoAdsDialog : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::NoAdsDialog"};
    static constexpr auto MODE_BUY_DISABLE_AD = "modeDisable";
    static constexpr auto MODE_SHOW_BANK = "modeBank";
    static constexpr auto BUTTON_CLOSE = "interactiveLayer.buttonClose";
    static constexpr auto BUTTON_MAIN = "interactiveLayer.buttonMain";
    static constexpr auto DESCRIPTION = "background.description";

    void activate() override;
    void closeDialog() override;

    const std::string& mode() const { return _mode; }

protected:
    void prepare(const Value& params) override;

private:
    void onMainTap();
    void onPurchased();
    void track(const std::string& moment) const;

    std::string _mode = MODE_BUY_DISABLE_AD;
    Ref<CurrencyItem> _product;
};

} // namespace skyrowan
