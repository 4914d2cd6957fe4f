#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The goals of the running level, and its end.
// TODO(goals): everything.
class GameTasksMobile : public Object {
public:
    static void debugEndGame(bool = true) {}
};

} // namespace skyrowan
