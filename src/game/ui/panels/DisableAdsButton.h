#pragma once

#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The map's button of the no-ads sale: it shows the price and opens the offer.
class DisableAdsButton : public PanelController {
public:
    static constexpr auto PRICE = "interactiveLayer.skipAdsIconOnButton.countCoin";

    void activate() override;
    void update() override;
    bool isPanelAllowed() const override;

protected:
    void viewTouchHandler() override;

private:
    void refreshPrice();
};

} // namespace skyrowan
