#include "game/field/model/BallTweenData.h"

#include "foundation/config/Config.h"
#include "game/session/DebugSwitches.h"

namespace skyrowan {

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
    members.field("stopFallingDuration", &BallTweenData::stopFallingDuration);
    members.field("transition", &BallTweenData::transition);
}

Ref<BallTweenData> BallTweenData::current() {
    static Ref<BallTweenData> data;
    if (!data || DebugSwitches::isIntegrationMode()) {
        const Value entry = Config::getAnimationConfig("BallMobile");
        data = make<BallTweenData>(entry["fall"].valueOr(entry));
    }
    return data;
}

Squash BallTweenData::fallStart() const {
    return {startFallingDuration, startFallingScaleX, startFallingScaleY, startFallingSpace};
}

std::array<Squash, BallTweenData::LANDING_PHASES> BallTweenData::landing() const {
    return {{
        {endFallingDuration, endFallingScaleX, endFallingScaleY, endFallingSpaceY},
        {moveDownDuration, moveDownScaleX, moveDownScaleY, moveDownSpaceY},
        {moveUpDuration, moveUpScaleX, moveUpScaleY, moveUpSpaceY},
        {preScaleDuration, preScaleScaleX, preScaleScaleY, preScaleSpaceY},
        {stopFallingDuration},
    }};
}

} // namespace skyrowan
