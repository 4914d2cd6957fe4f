#pragma once

#include "engine/display/Sprite.h"

namespace skyrowan {

/// An animated overlay that follows a chip.
// TODO(effects): everything.
class GameChipDecoration : public Sprite {};

} // namespace skyrowan
