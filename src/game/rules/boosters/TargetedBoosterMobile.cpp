/*
 * Arms a booster and points it at the field's chips. activate() checks the turn and hands over to
 * the base class; activateRespond() hangs a touch handler on each ball and blocker that takesAim()
 * accepts, and deactivate() takes it off again. field() dereferences the level's field without a
 * check, so its callers test for one first.
 */
#include "game/rules/boosters/TargetedBoosterMobile.h"

#include "engine/display/input/TouchEvent.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>

namespace skyrowan {

FieldMobile& TargetedBoosterMobile::field() {
    return *context().level().field;
}

void TargetedBoosterMobile::playSoundOf(const std::string& name) {
    if (!name.empty()) {
        context().get<Sounds>().playSound(name);
    }
}

double TargetedBoosterMobile::dataDelay() const {
    // A missing delay reads as 0 and a negative one is raised to it: -1 gives 0, while 0.5 stays.
    return std::max(0.0, boosterConfig().data["delay"].valueOr(0).toNumber());
}

void TargetedBoosterMobile::activate(const TouchEvent* event) {
    if (!isTouchPhaseValid(event) || _isWaitingForResponce ||
        TurnState::ofLevel().state() != GameStates::READY_FOR_TURN) {
        return;
    }
    playSoundOf(boosterConfig().soundActivate);
    if (TurnState::ofLevel().inputBlocked()) {
        return;
    }
    BoosterMobile::activate();
    if (context().level().field) {
        field().deselectBalls();
    }
}

Listener TargetedBoosterMobile::aimingHandler() {
    // Each call builds a new handler, so taking one off relies on handlers for the same object and
    // method comparing equal.
    return callback(this, &TargetedBoosterMobile::onClick);
}

void TargetedBoosterMobile::activateRespond() {
    setActivated(true);
    if (!context().level().field) {
        return;
    }
    const auto attach = [this](GameChip* chip) {
        if (chip && takesAim(*chip)) {
            // Removing first keeps a second arming from leaving two handlers on one chip.
            chip->removeEventListener(TouchEvent::TOUCH, aimingHandler());
            chip->addEventListener(TouchEvent::TOUCH, aimingHandler());
        }
    };
    for (const GridPoint point : field().balls.points()) {
        attach(field().balls[point]);
        attach(field().blockers[point]);
    }
}

void TargetedBoosterMobile::detachFrom(GameChip& chip) {
    chip.removeEventListener(TouchEvent::TOUCH, aimingHandler());
}

void TargetedBoosterMobile::deactivate(const TouchEvent* event) {
    if (!isTouchPhaseValid(event)) {
        return;
    }
    if (context().level().field) {
        for (const GridPoint point : field().balls.points()) {
            for (GameChip* chip :
                 {static_cast<GameChip*>(field().balls[point]), static_cast<GameChip*>(field().blockers[point])}) {
                // takesAim() is not asked here, so a chip whose answer has changed since the
                // arming is still released.
                if (chip) {
                    detachFrom(*chip);
                }
            }
        }
    }
    BoosterMobile::deactivate();
    setActivated(false);
}

} // namespace skyrowan
