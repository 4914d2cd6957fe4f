#pragma once

namespace skyrowan {

/// Runs the level locker.
// TODO(player): everything.
class UnlockLevelsController {
public:
    static void update() {}
    static double getUnlockedAt(int = -1) { return 0; }
};

} // namespace skyrowan
