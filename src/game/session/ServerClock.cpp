/*
 * Reads the device's timestamp afresh on each call, caching nothing.
 */
#include "game/session/ServerClock.h"

#include "foundation/time/TimeUtil.h"

namespace skyrowan {

double ServerClock::seconds() {
    return TimeUtil::getCurrentTimestampSec();
}

} // namespace skyrowan
