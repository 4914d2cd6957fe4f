#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The level's boosters.
// TODO(boosters): everything.
class BoostersPanel : public PanelController {
public:
    bool isPanelAllowed() const override { return false; }
};

} // namespace skyrowan
