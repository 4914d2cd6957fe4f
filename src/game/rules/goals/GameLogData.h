#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The play log of one level.
// TODO(goals): everything.
class GameLogData : public Object {
public:
    int mM = 0;
    int aM = 0;
};

} // namespace skyrowan
