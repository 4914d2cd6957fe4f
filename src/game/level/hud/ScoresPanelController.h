#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "engine/display/DisplayObject.h"
#include "game/ui/panels/PanelController.h"

#include <vector>

namespace skyrowan {

/// One star of the score panel.
class ScoresPanelStar : public Object {
public:
    bool isActivated() const { return false; }
    DisplayObject* view() const { return nullptr; }
};

/// The score and its stars.
// TODO(hud): everything.
class ScoresPanelController : public PanelController {
public:
    void construct() { PanelController::construct("ScoresPanel"); }
    bool isPanelAllowed() const override { return false; }
    void reset() {}
    void setStarsCount(int /*count*/) {}
    void setScoresCount(int /*score*/) {}
    std::vector<Ref<ScoresPanelStar>> stars() const { return {}; }
    Ref<DisplayObject> getStarViewClone(int /*index*/) const { return nullptr; }
};

} // namespace skyrowan
