#pragma once

#include "foundation/time/TimeUtil.h"

#include <algorithm>

namespace skyrowan {

/// Gives lives back as time passes.
// TODO(player): the timer, its text and awake.
class UserLivesController {
public:
    static int getLivesAtTime(int lives, double start) {
        constexpr int PERIOD = 1800;
        const double elapsed = TimeUtil::getCurrentTimestampSec() - start;
        if (start <= 0 || elapsed <= PERIOD) {
            return lives;
        }
        const int periods = toInt32(elapsed / PERIOD);
        _countdown = start + periods * PERIOD;
        return std::min(lives + periods, 5);
    }
    static void update() {}
    static double countdown() { return _countdown; }
    static void resetCountdown() { _countdown = -1; }

private:
    static inline double _countdown = -1;
};

} // namespace skyrowan
