/*
 * Runs the waiting phase between moves with two clock tasks: a repeating check for a possible move
 * and a single delayed hint. `begin` arms the check, and the check either arms the hint or asks
 * for a reshuffle. A task id of 0 means that nothing is pending, so every cancel also sets its id
 * back to 0.
 */
#include "game/field/match/turn/IdleTurn.h"
#include "game/field/match/FieldRules.h"

#include "game/board/TurnState.h"
#include "game/field/effects/GameChipsPeriodicAnimationsManager.h"
#include "game/field/effects/GameChipsPositionManager.h"
#include "game/field/effects/GroupAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/turn/FieldShuffleHelperMobile.h"
#include "game/field/match/turn/FieldTouchHelper.h"
#include "game/session/Context.h"

namespace skyrowan {

void IdleTurn::construct(FieldMobile* field) {
    _field = field;
}

void IdleTurn::createAnimationManagers() {
    _periodicAnimations = make<GameChipsPeriodicAnimationsManager>();
    _stacking = make<GameChipsPositionManager>();
}

void IdleTurn::destroy() {
    // `end` still reaches the animations and the tracker, so it must run before they are taken
    // away.
    end();
    if (const auto animations = std::exchange(_periodicAnimations, nullptr)) {
        animations->destroy();
    }
    if (const auto tracker = std::exchange(_touchTracker, nullptr)) {
        tracker->destroy();
    }
    _field.reset();
}

void IdleTurn::begin() {
    restartTimers();
    // Both managers are made together, so this one test covers `_stacking` too.
    if (_periodicAnimations) {
        _periodicAnimations->playAnimations();
        _stacking->sortPositions();
    }
    if (_touchTracker) {
        _touchTracker->startTrackTouch();
    }
}

void IdleTurn::end() {
    clearShuffleTimer();
    stopPeriodicAnimations();
    if (_touchTracker) {
        _touchTracker->stopTrackTouch();
    }
}

void IdleTurn::setShuffleTimeout() {
    if (_field && context().level().field) {
        // Dropping the earlier check first keeps at most one pending, however often this is
        // called.
        Clock::main().removeById(_shuffleCheck);
        _shuffleCheck =
            Clock::main().delayCall(callback(this, &IdleTurn::checkShuffling), CHECK_POSSIBLE_MOVE_DELAY).id();
    }
}

void IdleTurn::clearShuffleTimer() {
    Clock::main().removeById(std::exchange(_shuffleCheck, 0));
    Clock::main().removeById(std::exchange(_hintPulse, 0));
}

void IdleTurn::restartTimers() {
    clearShuffleTimer();
    setShuffleTimeout();
}

void IdleTurn::checkShuffling() {
    // Re-arming comes before the early return, so the check keeps repeating while the field is
    // busy and acts once a turn is ready.
    setShuffleTimeout();
    if (TurnState::ofLevel().state() != GameStates::READY_FOR_TURN || context().level().bombBlowing) {
        return;
    }
    if (!_field->checkPossibleMoves()) {
        shuffleField();
    } else if (_hintPulse == 0) {
        // Armed only when no hint is pending, or each check would add another. With `begin` at 0
        // s, the check at 1 s sets the hint for about 7 s.
        _hintPulse = Clock::main().delayCall(callback(this, &IdleTurn::pulseHint), PULSE_HINT_DELAY).id();
    }
}

void IdleTurn::shuffleField() {
    if (!_field->shuffleHelper()->shuffle()) {
        // The check has already re-armed itself by now, so it is cancelled here, or the loss would
        // be declared again a second later.
        clearShuffleTimer();
        stopPeriodicAnimations();
        context().get<FieldRules>().initializeGameLoose(true, true, true);
    }
}

void IdleTurn::pulseHint() {
    if (_field && _field->groupAnimations()) {
        _field->groupAnimations()->playShuffleAnimation(_field->hintingBalls());
        // Setting the id to 0 lets the next check arm another hint, so hints repeat while the
        // player waits.
        Clock::main().removeById(std::exchange(_hintPulse, 0));
    }
}

void IdleTurn::stopPulseHint(bool clearTimers) {
    if (clearTimers) {
        clearShuffleTimer();
    }
    if (_field && _field->groupAnimations()) {
        _field->groupAnimations()->stopShuffleAnimation();
    }
}

void IdleTurn::stopPeriodicAnimations() {
    if (_periodicAnimations) {
        _periodicAnimations->clearAnimations();
    }
}

void IdleTurn::stopChipsTweens() {
    if (_touchTracker) {
        stopPulseHint(true);
        stopPeriodicAnimations();
    }
}

} // namespace skyrowan
