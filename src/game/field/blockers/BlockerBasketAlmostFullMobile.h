#pragma once

#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

/// A basket that lacks one chip.
// TODO(blockers): everything.
class BlockerBasketAlmostFullMobile : public BlockerMobile {
public:
    static void setMovesDecrased(bool) {}
};

} // namespace skyrowan
