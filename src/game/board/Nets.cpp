/*
 * Shows a net's hit at once, leaves its blow to the board's timeline, and reads the standing nets
 * from the level's own record.
 */
#include "game/board/Nets.h"

#include "game/board/Chip.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"

namespace skyrowan {

Nets::Standing& Nets::ofLevel() {
    return context().level().one<Standing>();
}

int Nets::standing() {
    return ofLevel().count();
}

void Nets::hit(Timeline& timeline, Hands& hands) {
    hands.showHit();
    timeline.after(BLOW_SECONDS, [&hands] { hands.go(); });
}

} // namespace skyrowan
