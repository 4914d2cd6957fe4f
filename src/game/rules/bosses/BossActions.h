#pragma once

namespace skyrowan {

/// The boss's step of the queue.
// TODO(bosses): everything.
class BossActions {
public:
    static bool ready() { return false; }
    static void setMovesDecrased(bool) {}
};

} // namespace skyrowan
