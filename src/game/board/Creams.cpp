#include "game/board/Creams.h"

#include "game/board/Chip.h"
#include "game/board/Timeline.h"

namespace skyrowan {

namespace {

/// The blow has lasted its length: the hold ends and the blocker blows.
void blowAfterAnimation(Chip& blocker, Creams::Hands& hands) {
    blocker.blowed = false;
    hands.animateRemove();
    hands.setIdleState();
    hands.go();
}

} // namespace

void Creams::hit(Chip& blocker, Timeline& timeline, Hands& hands) {
    // A second match or hit while its blow shows.
    if (blocker.blowed) {
        return;
    }
    blocker.blowed = true;
    hands.setBusyState();
    timeline.afterOrNow(hands.blowAnimation(), [&blocker, &hands] {
        if (!blocker.destroyed) {
            blowAfterAnimation(blocker, hands);
        }
    });
}

} // namespace skyrowan
