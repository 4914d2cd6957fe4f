/*
 * Carries a pet's hit from its start to its end, with `blowed` as the lock between: `hit` sets it,
 * and the delayed step clears it before taking a charge or letting the pet go.
 */
#include "game/board/Pets.h"

#include "game/board/Blockers.h"
#include "game/board/Chip.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

namespace {

/// The hit's blow has lasted its length: the hold ends, and the pet loses a charge or goes.
void blowAfterAnimation(Chip& pet, Pets::Hands& hands) {
    pet.blowed = false;
    // Read after the blow: a pet with 2 charges loses one here, and one with 1 goes.
    if (pet.charges > 1) {
        if (!pet.removed) {
            Blockers::takeCharge(pet);
            hands.showHitsLeft();
        }
        context().bus().dispatch(GameEvents::BLOCKER_BLOWED, Value::map({{"type", pet.type}}));
        return;
    }
    if (!pet.removed) {
        hands.go();
    }
}

} // namespace

void Pets::hit(Chip& pet, Timeline& timeline, Hands& hands) {
    if (pet.charges >= 1 && !pet.blowed) {
        // Set before the timeline call, which may run the closing step at once and clear it again.
        pet.blowed = true;
        if (pet.charges > 1) {
            hands.playSoundPartDestroy();
        } else {
            hands.playSoundDestroy();
            hands.flyToGoal();
            pet.isTaskAvailable = false;
        }
        pet.blower.clear();
        timeline.afterOrNow(hands.blowAnimation(), [&pet, &hands] { blowAfterAnimation(pet, hands); });
    }
    pet.blower.clear();
}

} // namespace skyrowan
