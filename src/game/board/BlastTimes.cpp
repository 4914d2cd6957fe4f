/*
 * Reads wait times from animation settings: a value that converts to NaN counts as 0, while a line
 * destroyer without a number gets its default.
 */
#include "game/board/BlastTimes.h"

#include "engine/core/Value.h"
#include "foundation/utils/Mathf.h"

namespace skyrowan {

double BlastTimes::perCell(const Value& entry) {
    return zeroIfNaN(entry.toNumber());
}

double BlastTimes::lineDestroyerHits(const Value& entry) {
    const Value delay = entry["delayBlow"];
    return delay.isNumber() ? delay.toNumber() : LINE_DESTROYER_HITS;
}

double BlastTimes::wrappedFirstHits(const Value& entry) {
    return zeroIfNaN(entry["firstBlowDelay"].toNumber());
}

} // namespace skyrowan
