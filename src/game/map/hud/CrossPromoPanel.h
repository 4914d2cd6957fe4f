#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// Promotes another game.
// TODO(map): everything.
class CrossPromoPanel : public PanelController {
public:
    bool isPanelAllowed() const override { return false; }
};

} // namespace skyrowan
