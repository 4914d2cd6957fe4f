#pragma once

#include "game/level/dialogs/LevelStartMobile.h"

namespace skyrowan {

/// The start dialog of a boss's level.
// TODO(level): everything.
class LevelStartBoss : public LevelStartMobile {};

} // namespace skyrowan
