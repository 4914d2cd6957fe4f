#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// The settings button.
// TODO(hud): everything.
class SettingsPanel : public PanelController {
public:
    bool isPanelAllowed() const override { return false; }
};

} // namespace skyrowan
