#pragma once

#include "game/field/model/GameChip.h"

namespace skyrowan {

/// The base of the obstacles that take a cell.
// TODO(blockers): everything.
class BlockerMobile : public GameChip {
public:
    virtual void remove() {}
    void setIsFlying(bool) {}
};

} // namespace skyrowan
