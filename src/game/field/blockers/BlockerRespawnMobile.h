#pragma once

#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

/// The blocker that spreads.
// TODO(blockers): everything.
class BlockerRespawnMobile : public BlockerMobile {
public:
    static void setMovesDecrased(bool) {}
    static void setRespawnedOne(bool) {}
    /// Clears both flags of growth, both counts and the pool of cells.
    static void resetSharedState() {}
};

} // namespace skyrowan
