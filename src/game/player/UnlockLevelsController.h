#pragma once

namespace skyrowan {

/// Runs the level locker.
// TODO(player): everything.
class UnlockLevelsController {
public:
    static void update() {}
};

} // namespace skyrowan
