#pragma once

#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {

/// Offers, for coins, a run of the game without interstitial ads. It only shows the price and reports the choice: the
/// no-ads sale takes the coins and switches the ads off.
///
/// Parameters: the price, what taking the offer calls and what closing calls; each runs once the dialog has hidden.
class NoAdsMobile : public DialogMobile {
public:
    static constexpr auto CLASS = ClassName{"dialogs.mobile::NoAdsMobile"};
    static constexpr auto BUTTON_CLOSE = "interactiveLayer.buttonClose";
    static constexpr auto BUTTON_MAIN = "interactiveLayer.buttonMain";
    static constexpr auto PRICE = "interactiveLayer.buttonMain.countCoins";

    void activate() override;
    void closeDialog() override;

    double price() const { return _price; }

protected:
    void prepare(const Value& params) override;
    void onHideComplete() override;

private:
    void onMainTap();

    double _price = 0;
    Value _onDisable;
    Value _onClose;
    Value _hideCallback;
};

} // namespace skyrowan
