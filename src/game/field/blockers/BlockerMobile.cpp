/*
 * Holds what blockers share: listening for blown balls, being hit, going to the goals, leaving the
 * field, and jumping onto a ball's cell. The rules sit in `Blockers` and `EmberJumps`, which get
 * this object and call back for the visible steps. A jump begins with `startMove`, which makes the
 * turn busy, and finishes in `arrive` or `land`; both put the blocker in the ball's place and call
 * `endMove`. Each start needs exactly one end, or the count of active chips never returns to 0 and
 * the turn stays busy.
 */
#include "game/field/blockers/BlockerMobile.h"

#include "engine/display/Image.h"
#include "game/board/Blockers.h"
#include "game/board/TurnState.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"

namespace skyrowan {

namespace {

EventDispatcher& bus() {
    return context().bus();
}

Point placeOf(const DisplayObject* object) {
    return {object->x(), object->y()};
}

// The flying flag set here is not cleared by `endMove`; whoever ends the move has to clear it.
void startMove(BlockerMobile* blocker) {
    blocker->setIsFlying(true);
    TurnState::ofLevel().countActive(+1);
    TurnState::ofLevel().setState(GameStates::BUSY);
}

void endMove() {
    TurnState::ofLevel().countActive(-1);
    // Only the last move to end settles the turn: with three on their way, the first two stop
    // here.
    if (TurnState::ofLevel().activeBallsCount() != 0) {
        return;
    }
    TurnState::ofLevel().setState(GameStates::IDLE);
    // The check may set new chips going, which is why the count is read again below.
    FieldMatchChecker::checkThreeInLineMobile(false);
    // The turn may have gone idle while the blocker was on its way, and then nothing changes state here: the field
    // is asked to settle, so that it comes to its next turn.
    if (TurnState::ofLevel().activeBallsCount() == 0) {
        bus().dispatch(GameEvents::BALL_REMOVED);
    }
}

void landOn(BlockerMobile* blocker, GridPoint cell) {
    // The old cell is noted before the position changes, and the new position is set before the
    // ball is replaced, because `addBlockerAndDestroyBall` looks at the blocker's position.
    const GridPoint from = blocker->position();
    blocker->setIsFlying(false);
    blocker->setPosition(cell);
    BlockerMobile::addBlockerAndDestroyBall(blocker);
    // The old cell is emptied only if this blocker still stands there, as another may have landed
    // in it. A landing on its own cell skips this, or it would wipe the blocker just put in.
    if (from != cell && context().level().field->blockers[from] == blocker) {
        context().level().field->blockers.set(from, nullptr);
    }
    bus().dispatch(GameEvents::BLOCKER_MOVE_AND_DESTROY_END, Value::map());
    endMove();
}

} // namespace

// Both calls are virtual, so a derived kind's versions run here, before the rest of its own
// `construct`.
void BlockerMobile::construct(bool, int) {
    GameChip::construct();
    addListeners();
    setTaskAvailable();
}

void BlockerMobile::addListeners() {
    bus().addEventListener(GameEvents::BALL_BLOWED, callback(this, &BlockerMobile::onBallBlow));
}

void BlockerMobile::removeListeners() {
    bus().removeEventListener(GameEvents::BALL_BLOWED, callback(this, &BlockerMobile::onBallBlow));
}

// Sets the flag but never clears it; without a level or a type id it stays as it was.
void BlockerMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    if (level && !typeId().empty() &&
        (level->lockerConditions().has(typeId()) || level->bossModeConditions().has(typeId()))) {
        setIsTaskAvailable(true);
    }
}

void BlockerMobile::onBallBlow(BallMobile* ball) {
    if (isHitBy(ball)) {
        blow();
    }
}

bool BlockerMobile::isHitBy(const BallMobile* ball) const {
    return ball && Blockers::isHitBy(record(), ball->record());
}

// False once the field or its cell no longer holds this very blocker.
bool BlockerMobile::checkBlow() const {
    return context().level().field && context().level().field->blockers[position()] == this;
}

void BlockerMobile::blow() {
    Blockers::blow(record(), *this);
}

void BlockerMobile::takeOff() {
    destroy();
}

// Built on first use, when a field must exist, and then kept with that same field.
Timeline& BlockerMobile::timeline() {
    if (!_timeline) {
        _timeline.emplace(*context().level().field, *this);
    }
    return *_timeline;
}

void BlockerMobile::handToGoals() {
    context().level().field->taskBlockerBlow(this, getFlyChipConfig(className().name(), true));
}

// The goals are served before the event goes out, and the event carries the type alone.
void BlockerMobile::taskBlockerBlow() {
    handToGoals();
    announce(GameEvents::BLOCKER_BLOWED_TASK);
}

void BlockerMobile::announce(EventName name) const {
    bus().dispatch(name, Value::map({{"type", type()}}));
}

GameChipBlowAnimationProperties BlockerMobile::blowAnimationRequest(int skin) const {
    GameChipBlowAnimationProperties request;
    request.animName = animationType();
    request.position = centerPosition();
    request.skinTypeId = skin;
    request.delay = blowAnimDelay();
    return request;
}

// Callers pair +1 with -1; without a field both do nothing.
void BlockerMobile::changeFlyChipsCount(int by) {
    if (const auto& field = context().level().field) {
        field->setFlyChipsCount(field->flyChipsCount() + by);
    }
}

void BlockerMobile::destroy() {
    // Kept before the sprite is disposed of in the next step.
    keepTexture();
    if (const auto view = sprite()) {
        view->removeFromParent(true);
    }
    if (context().level().field) {
        context().level().field->removeBlocker(this);
    }
    removeListeners();
    // Goes out last, when the view, the field and the handlers have been dealt with; the blocker
    // itself travels with it.
    bus().dispatch(GameEvents::BLOCKER_DESTROYED, this);
}

void BlockerMobile::addBlocker(BlockerMobile* blocker) {
    context().level().field->addBlocker(blocker);
}

// The blocker's position must already be the target cell. An empty cell skips the replacement, but
// the blocker is added and the field is told all the same.
void BlockerMobile::addBlockerAndDestroyBall(BlockerMobile* blocker) {
    if (BallMobile* ball = context().level().field->balls[blocker->position()]) {
        // A colourless ball goes in its place, so that the events of the removal break nothing.
        const auto gone = CreateManager::replaceBall(make<BallMobile>(0, true), ball, {}, true);
        gone->remove();
        gone->destroy();
    }
    addBlocker(blocker);
    bus().dispatch(GameEvents::BALL_REMOVED);
}

void BlockerMobile::moveToAndDestroy(BlockerMobile* blocker, BallMobile* ball, double seconds) {
    // Returns before `startMove`, so that a missing ball leaves no move open.
    if (!ball) {
        return;
    }
    startMove(blocker);
    // Set before the flight begins, since `flyPicture` and `target` read it.
    blocker->_jumpTarget = ball;
    EmberJumps::flyIn(seconds, blocker->timeline(), *blocker);
}

// Without a texture an empty picture flies, so the flight still takes place and its time is still
// answered.
double BlockerMobile::flyPicture(double seconds) {
    const auto shown = texture();
    const auto picture = make<Image>(shown ? shown : ImageManagerMobile::getEmptyTexture());
    return context().level().field->actionFly(picture, {}, placeOf(this), placeOf(_jumpTarget), seconds);
}

void BlockerMobile::arrive(GridPoint cell) {
    // Lets go of the target before its ball is replaced and destroyed.
    _jumpTarget = nullptr;
    setPosition(cell);
    addBlockerAndDestroyBall(this);
    setIsFlying(false);
    endMove();
}

// The ball must not be null: unlike `moveToAndDestroy`, this does not check. The transition is
// kept for the first hop only.
void BlockerMobile::swapAndDestroyBall(BlockerMobile* target, BallMobile* ball, double seconds,
                                       const Value& transition) {
    startMove(target);
    target->_jumpTarget = ball;
    target->_jumpTransition = transition;
    EmberJumps::carryOut(target->position(), seconds, target->timeline(), *target);
}

const Chip& BlockerMobile::target() const {
    return _jumpTarget->record();
}

// Picks a new target at random in place of the old one; false means that no free ball was found.
bool BlockerMobile::aimAtFreeBall() {
    _jumpTarget = FieldMobile::getRandomFreeBallWithField();
    return _jumpTarget != nullptr;
}

void BlockerMobile::setOff(double seconds, bool first) {
    // A later hop gets an empty transition in place of the one the caller chose.
    doSwapAnimation(this, {}, placeOf(_jumpTarget), seconds, first ? _jumpTransition : Value());
}

void BlockerMobile::land(GridPoint cell) {
    _jumpTarget = nullptr;
    landOn(this, cell);
}

// One transition, alone or as a list of one, eases both axes together, with `EASE_OUT` if it is
// empty. A list of two eases x by its first entry and y by its second, and an empty entry leaves
// that axis still. The callback comes once, from the tween added last.
void BlockerMobile::doSwapAnimation(DisplayObject* view, Callback<> onComplete, Point end, double seconds,
                                    const Value& transition) {
    Clock& clock = context().level().field->animationClock();
    if (transition.size() < 2) {
        const std::string ease = (transition.isList() ? transition[0] : transition).toString();
        clock.tween(view, seconds, ease.empty() ? Transitions::EASE_OUT : ease)
            .moveTo(end.x, end.y)
            .setOnComplete(onComplete);
        return;
    }
    // The y tween is added first, so that both have ended when the last one calls back.
    Tween* last = transition[1] ? &clock.tween(view, seconds, transition[1].toString()).animate("y", end.y) : nullptr;
    if (transition[0]) {
        last = &clock.tween(view, seconds, transition[0].toString()).animate("x", end.x);
    }
    if (last) {
        last->setOnComplete(onComplete);
    } else if (onComplete) {
        // Neither axis moves, yet the callback still comes after the same time, so a jump waiting
        // on it can end.
        clock.delayCall(onComplete, seconds);
    }
}

void BlockerWholeMobile::construct() {
    BlockerMobile::construct();
    setType(ChipTypes::WHOLE);
}

} // namespace skyrowan
