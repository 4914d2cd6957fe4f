#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"
#include "game/level/personages/BaseGamePersonage.h"
#include "game/ui/panels/PanelController.h"

namespace skyrowan {

/// Shows one personage.
// TODO(hud): everything.
class PersonagePanel : public PanelController {
public:
    bool isPanelAllowed() const override { return false; }
    BaseGamePersonage* personage() const { return nullptr; }
};

class MainPersonagePanel : public PersonagePanel {};
class SecondaryPersonagePanel : public PersonagePanel {};
class BossPersonagePanel : public PersonagePanel {};

} // namespace skyrowan
