#pragma once

namespace skyrowan {

class BallMobile;
class GameChip;

/// Sequences the blasts of special chips.
// TODO(effects): everything.
class GameChipBlowManager {
public:
    static void initialize() {}
    static void destroy() {}
    static void forceBlow(BallMobile*) {}
    static int getColorAnimation(const GameChip*) { return -1; }
};

} // namespace skyrowan
