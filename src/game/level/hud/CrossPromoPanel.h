#pragma once

#include "game/ui/panels/HUDPanelController.h"

namespace skyrowan {

/// The level's button for other games.
class CrossPromoPanel : public HUDPanelController {
protected:
    void viewTouchHandler() override;
};

} // namespace skyrowan
