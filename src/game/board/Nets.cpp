#include "game/board/Nets.h"

#include "game/board/Timeline.h"

namespace skyrowan {

void Nets::hit(Timeline& timeline, Hands& hands) {
    hands.showHit();
    timeline.after(BLOW_SECONDS, [&hands] { hands.go(); });
}

} // namespace skyrowan
