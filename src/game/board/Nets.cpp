#include "game/board/Nets.h"

#include "game/board/Chip.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"

namespace skyrowan {

void Nets::Standing::leaves(Chip& net) noexcept {
    // A net of a level that has already given way counts in no level's count.
    if (!net.destroyed && _count > 0) {
        --_count;
    }
    net.destroyed = true;
}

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
