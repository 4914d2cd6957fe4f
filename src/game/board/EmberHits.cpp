/*
 * Runs an ember's blow in two halves: hit() puts the hold on and starts the animation, and the
 * timeline later calls blowAfterAnimation() to lift the hold and remove or weaken the ember.
 */
#include "game/board/EmberHits.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <string>

namespace skyrowan {

namespace {

/// The blow has lasted its length: the hold ends, and the ember goes or loses its layer.
void blowAfterAnimation(Chip& ember, EmberHits::Hands& hands) {
    if (EmberHits::holdsField(ember.type)) {
        hands.setIdleState();
    }
    ember.held = false;
    if (ember.type == ChipKinds::EMBER) {
        hands.go();
        return;
    }
    // Copied before takeLayer(), so that the event names the type that was hit whatever becomes of
    // the record.
    const std::string type = ember.type;
    hands.takeLayer();
    context().bus().dispatch(GameEvents::BLOCKER_BLOWED, Value::map({{"type", type}}));
}

} // namespace

bool EmberHits::holdsField(std::string_view type) {
    return type == ChipKinds::EMBER;
}

void EmberHits::hit(Chip& ember, bool flying, Timeline& timeline, Hands& hands) {
    if (flying || ember.held) {
        return;
    }
    // Set before the animation is asked for, so that a further hit from here on returns at once.
    ember.held = true;
    if (holdsField(ember.type)) {
        hands.setBusyState();
    }
    timeline.afterOrNow(hands.blowAnimation(), [&ember, &hands] { blowAfterAnimation(ember, hands); });
}

} // namespace skyrowan
