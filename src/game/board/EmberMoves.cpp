/*
 * Counts down to embers' jumps and arrivals in counters that the caller keeps between calls.
 */
#include "game/board/EmberMoves.h"

namespace skyrowan {

bool EmberMoves::jumpsNow(int interval, int& left) {
    if (interval == 0) {
        return false;
    }
    // With an interval and `left` of 3, the fourth call answers true, and every third one after
    // it.
    const bool due = left <= 0;
    if (due) {
        left = interval;
    }
    --left;
    return due;
}

bool EmberMoves::arrives(Arrivals& arrivals, int strength, int live, bool spent, bool bossThrows) {
    if (strength != 1 && spent) {
        --arrivals.counter;
    }
    const bool due = live < arrivals.max && spent && arrivals.counter <= 0 && !bossThrows;
    if (due) {
        arrivals.counter = arrivals.spawn;
    }
    return due;
}

} // namespace skyrowan
