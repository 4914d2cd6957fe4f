#pragma once

#include "game/level/dialogs/LevelStartMobile.h"

namespace skyrowan {

/// The start dialog of a jigsaw level.
// TODO(jigsaw): everything.
class LevelStartJigsaw : public LevelStartMobile {};

} // namespace skyrowan
