#pragma once

#include "game/field/model/GameChip.h"

namespace skyrowan {

/// A layer of glass under a cell's chip.
// TODO(blockers): everything.
class GlassMobile : public GameChip {};

} // namespace skyrowan
