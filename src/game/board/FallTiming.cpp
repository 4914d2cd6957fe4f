/*
 * Reads the fall settings, with defaults for those absent, and derives from them how long each
 * step takes.
 */
#include "game/board/FallTiming.h"

#include "engine/core/Value.h"

namespace skyrowan {

FallTiming FallTiming::read(const Value& entry) {
    const auto setting = [&](const char* key, double fallback) {
        const Value* found = entry.members().find(key);
        return found && found->toBool() ? found->toNumber() : fallback;
    };
    FallTiming timing;
    timing.ballSpeed = setting("ballSpeed", DEFAULT_SPEED);
    timing.multiplyMoveValue = setting("multiplyMoveValue", DEFAULT_SPEED);
    timing.delayMove = setting("delayMove", DEFAULT_DELAY);
    return timing;
}

double FallTiming::stepSeconds(std::size_t cells) const {
    // By default one cell takes 0.1 s; five give a haste of 0.5, so 0.1 / 1.5, about 0.067 s a
    // step.
    const double haste = cells > 1 ? static_cast<double>(cells) * multiplyMoveValue : 0;
    return ballSpeed / (1 + haste);
}

} // namespace skyrowan
