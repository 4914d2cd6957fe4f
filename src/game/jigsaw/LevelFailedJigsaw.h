#pragma once

#include "game/level/dialogs/LevelFailedMobile.h"

namespace skyrowan {

/// The failure dialog of a jigsaw level.
// TODO(jigsaw): everything.
class LevelFailedJigsaw : public LevelFailedMobile {};

} // namespace skyrowan
