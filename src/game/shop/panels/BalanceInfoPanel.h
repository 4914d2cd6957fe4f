#pragma once

#include "game/ui/panels/HUDPanelController.h"

namespace skyrowan {

/// Shows the coins, and opens their bank.
class BalanceInfoPanel : public HUDPanelController {
public:
    void setMainButtonVisibility(bool visible) override;
    void activate() override;

protected:
    void viewTouchHandler() override;
};

/// Shows the soft currency, and opens its bank.
class BalanceSoftInfoPanel : public HUDPanelController {
public:
    /// Without its button the panel takes no taps, until it is next activated.
    void setMainButtonVisibility(bool visible) override;
    void activate() override;

protected:
    void viewTouchHandler() override;

private:
    bool _isInteractive = true;
};

} // namespace skyrowan
