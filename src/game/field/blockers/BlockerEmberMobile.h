#pragma once

#include "game/field/blockers/BlockerMobile.h"

namespace skyrowan {

/// The embers, of one to three layers.
// TODO(blockers): everything.
class BlockerEmberMobile : public BlockerMobile {
public:
    static void initialize() {}
    static void deinitialize() {}
    static void setMovesDecrased(bool) {}
};

class BlockerEmberMediumMobile : public BlockerEmberMobile {};
class BlockerEmberHardMobile : public BlockerEmberMediumMobile {};

} // namespace skyrowan
