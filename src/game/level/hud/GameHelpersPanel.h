#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/ui/panels/PanelController.h"

#include <optional>

namespace skyrowan {

/// The level's helpers.
// TODO(helpers): everything.
class GameHelpersPanel : public PanelController {
public:
    void construct(std::string name = {}, bool /*delaysStartStates*/ = false) {
        PanelController::construct(std::move(name));
    }
    bool isPanelAllowed() const override { return false; }
    std::optional<Rectangle> getTargetPosition(const std::string& /*key*/, int /*taskFlag*/, int /*helperId*/ = -1) {
        return std::nullopt;
    }
    void updateHelperStartStates() {}
};

} // namespace skyrowan
