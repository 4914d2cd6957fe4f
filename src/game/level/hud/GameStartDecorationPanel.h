#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// What plays over the screen as a level starts.
// TODO(bosses): everything.
class GameStartDecorationPanel : public PanelController {
public:
    bool isPanelAllowed() const override { return false; }
    void startCustomViewTweensGroup(const std::string& /*group*/) {}
};

} // namespace skyrowan
