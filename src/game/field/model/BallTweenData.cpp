/*
 * Reads the timings and poses of a ball's fall from the animation configuration and hands them out
 * as `Squash` values. `ofGame` keeps one record for the game in play, and the pose methods only
 * pack its fields together. A landing is asked for phase by phase, with the enum's values as
 * indices.
 */
#include "game/field/model/BallTweenData.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"

namespace skyrowan {
namespace {

/// What the game in play has read; read again at each ask in the integration mode.
struct Read {
    Ref<BallTweenData> data;
};

} // namespace

void BallTweenData::describe(Members<BallTweenData>& members) {
    members.field("startFallingDuration", &BallTweenData::startFallingDuration);
    members.field("startFallingScaleX", &BallTweenData::startFallingScaleX);
    members.field("startFallingScaleY", &BallTweenData::startFallingScaleY);
    members.field("startFallingSpace", &BallTweenData::startFallingSpace);
    members.field("endFallingDuration", &BallTweenData::endFallingDuration);
    members.field("endFallingScaleX", &BallTweenData::endFallingScaleX);
    members.field("endFallingScaleY", &BallTweenData::endFallingScaleY);
    members.field("endFallingSpaceY", &BallTweenData::endFallingSpaceY);
    members.field("moveDownDuration", &BallTweenData::moveDownDuration);
    members.field("moveDownScaleX", &BallTweenData::moveDownScaleX);
    members.field("moveDownScaleY", &BallTweenData::moveDownScaleY);
    members.field("moveDownSpaceY", &BallTweenData::moveDownSpaceY);
    members.field("moveUpDuration", &BallTweenData::moveUpDuration);
    members.field("moveUpScaleX", &BallTweenData::moveUpScaleX);
    members.field("moveUpScaleY", &BallTweenData::moveUpScaleY);
    members.field("moveUpSpaceY", &BallTweenData::moveUpSpaceY);
    members.field("preScaleDuration", &BallTweenData::preScaleDuration);
    members.field("preScaleScaleX", &BallTweenData::preScaleScaleX);
    members.field("preScaleScaleY", &BallTweenData::preScaleScaleY);
    members.field("preScaleSpaceY", &BallTweenData::preScaleSpaceY);
    // The last phase has a duration and no pose, which `landingPhase` fixes.
    members.field("stopFallingDuration", &BallTweenData::stopFallingDuration);
    members.field("transition", &BallTweenData::transition);
}

Ref<BallTweenData> BallTweenData::ofGame() {
    // A reference into the game's context, so the assignment below is what stores the record for
    // later calls.
    Ref<BallTweenData>& data = context().one<Read>().data;
    // In integration mode two calls can return different records, so a caller should not compare
    // them.
    if (!data || DebugSwitches::isIntegrationMode()) {
        const Value entry = Config::getAnimationConfig("BallMobile");
        // The values may sit under "fall" or directly in the entry; the nested form wins.
        data = make<BallTweenData>(entry["fall"].valueOr(entry));
    }
    return data;
}

Squash BallTweenData::fallStart() const {
    return {startFallingDuration, startFallingScaleX, startFallingScaleY, startFallingSpace};
}

std::array<Squash, BallTweenData::LANDING_PHASES> BallTweenData::landing() const {
    // The order must follow the enum, since a phase serves as the index into this array.
    return {{
        landingPhase(END_FALLING),
        landingPhase(MOVE_DOWN),
        landingPhase(MOVE_UP),
        landingPhase(PRE_SCALE),
        landingPhase(STOP),
    }};
}

Squash BallTweenData::landingPhase(std::size_t phase) const {
    switch (phase) {
    case END_FALLING:
        return {endFallingDuration, endFallingScaleX, endFallingScaleY, endFallingSpaceY};
    case MOVE_DOWN:
        return {moveDownDuration, moveDownScaleX, moveDownScaleY, moveDownSpaceY};
    case MOVE_UP:
        return {moveUpDuration, moveUpScaleX, moveUpScaleY, moveUpSpaceY};
    case PRE_SCALE:
        return {preScaleDuration, preScaleScaleX, preScaleScaleY, preScaleSpaceY};
    case STOP:
        // The other members keep the defaults of `Squash`: full scale and no lift. So a landing
        // ends exactly at rest, whatever pose the configuration gives the phases before.
        return {stopFallingDuration};
    default:
        // `LANDING_PHASES` itself, 5, is already out of range and ends here.
        throw Error("No landing phase {}", phase);
    }
}

} // namespace skyrowan
