/*
 * Makes a net with charges that travels with a ball. When the game starts it binds to the ball in
 * its cell, then checks that ball's place on a repeating call and moves both its view and its
 * entry in the blockers' grid to match. Board events free it to take a further charge, and
 * `destroy` undoes the listeners and the repeating call.
 */
#include "game/field/blockers/BlockerNetMovable.h"

#include "engine/display/FrameClip.h"
#include "game/board/Blockers.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr BlockerWrapperMobile::Look MOVABLE_NET = {ChipTypes::NET_MOVABLE, "tnm",           "bnm{id}", "netMovable",
                                                    "BlockerNetMovable",    "sound_net_die", 3};
constexpr double FRAME = 1.0 / 60;

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

void BlockerNetMovable::construct(bool fromChild, int data) {
    BlockerWrapperMobile::construct(fromChild, data, false);
    initAssets(data);
    bus().addEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerNetMovable::onGameStarted));
}

const BlockerWrapperMobile::Look& BlockerNetMovable::look() const {
    return MOVABLE_NET;
}

void BlockerNetMovable::onGameStarted() {
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerNetMovable::onGameStarted));
    _targetBall = context().level().field->balls[position()];
    // A net without a ball has nothing to follow, and `follow` reads the ball without a test, so
    // the net goes before the call is set up.
    if (!_targetBall) {
        destroy();
        return;
    }
    context().level().field->animationClock().repeatCall(callback(this, &BlockerNetMovable::follow), FRAME);
    bus().addEventListener(GameEvents::MOVE_END_2, callback(this, &BlockerNetMovable::clearGuard));
    bus().addEventListener(GameEvents::BALL_BLOWED_COUNT_CHANGE, callback(this, &BlockerNetMovable::clearGuard));
}

void BlockerNetMovable::follow() {
    // The view follows the ball's exact place, also between cells; the grid below changes only
    // when the ball's cell does.
    if (x() != _targetBall->x() || y() != _targetBall->y()) {
        moveTo(_targetBall->x(), _targetBall->y());
    }
    const GridPoint cell = _targetBall->position();
    if (cell == position()) {
        return;
    }
    FieldMobile& field = *context().level().field;
    // Another net may have entered the old cell already. If this one goes from (2,3) to (2,4)
    // after a second net took (2,3), clearing without the test would erase the second.
    if (field.blockers[position()] == this) {
        field.blockers.set(position(), nullptr);
    }
    setPosition(cell);
    field.blockers.set(cell, this);
}

void BlockerNetMovable::clearGuard() {
    Blockers::allowCharge(record());
}

void BlockerNetMovable::animateRemove() {
    if (!playBlowAnimation()) {
        return;
    }
    // The number of charges hit picks the skin, with 0 as the floor: -1 gives 0 and 2 gives 2.
    auto request = blowAnimationRequest(std::max(0, _chargesHit));
    // Replaces the kind's blow delay that the request came with, so the effect starts at once.
    request.delay = 0;
    request.animContainer = context().level().field->layerBlockers;
    request.completeCallback = callback(this, [this](DisplayObject*) { showFrameOfCharges(); });
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BlockerNetMovable::destroy() {
    _targetBall = nullptr;
    bus().removeEventListener(GameEvents::MOVE_END_2, callback(this, &BlockerNetMovable::clearGuard));
    bus().removeEventListener(GameEvents::BALL_BLOWED_COUNT_CHANGE, callback(this, &BlockerNetMovable::clearGuard));
    bus().removeEventListener(GameEvents::NEW_GAME_STARTED, callback(this, &BlockerNetMovable::onGameStarted));
    // The field may be gone by now, and its clock with it. While it exists, the call has to be
    // removed, because `_targetBall` is already null.
    if (context().level().field) {
        context().level().field->animationClock().removeDelayedCalls(callback(this, &BlockerNetMovable::follow));
    }
    BlockerWrapperMobile::destroy();
}

} // namespace skyrowan
