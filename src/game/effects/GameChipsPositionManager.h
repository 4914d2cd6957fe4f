#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// Stacks the chips by type.
// TODO(effects): everything.
class GameChipsPositionManager : public Object {
public:
    void sortPositions() {}
};

} // namespace skyrowan
