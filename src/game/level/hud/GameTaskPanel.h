#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/ui/panels/PanelController.h"

#include <optional>

namespace skyrowan {

/// The level's goals.
// TODO(hud): everything.
class GameTaskPanel : public PanelController {
public:
    bool isPanelAllowed() const override { return false; }
    std::optional<Rectangle> getTargetPosition(const std::string& /*key*/, int /*taskFlag*/, const Value& /*meta*/) {
        return std::nullopt;
    }
    void animateTask(const std::string& /*key*/, int /*taskFlag*/ = -1) {}
};

} // namespace skyrowan
