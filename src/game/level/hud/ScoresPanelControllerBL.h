#pragma once

#include "game/level/hud/ScoresPanelController.h"

namespace skyrowan {

/// The score panel of the bonus level.
// TODO(realms): the prizes.
class ScoresPanelControllerBL : public ScoresPanelController {
public:
};

} // namespace skyrowan
