#pragma once

#include "game/map/hud/HUDPanelController.h"

namespace skyrowan {

/// The level's button for other games.
class CrossPromoPanel : public HUDPanelController {
protected:
    void viewTouchHandler() override;
};

} // namespace skyrowan
