#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The moves that are left.
// TODO(hud): everything.
class MovesPanel : public PanelController {
public:
    bool isPanelAllowed() const override { return false; }
    Rectangle getMovesCountTFPosition() const { return {}; }
    void levelCompleteHandler() {}
};

} // namespace skyrowan
