/*
 * Adds seconds to the current level once GAME_INITIALIZED arrives, and remembers that level so
 * that a cancel takes the same seconds off again.
 */
#include "game/rules/boosters/BoosterAddTimeMobile.h"

#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

void BoosterAddTimeMobile::activate(const TouchEvent*) {
    if (_isWaitingForResponce) {
        return;
    }
    BoosterMobile::activate();
    _pending.listen(context().bus(), GameEvents::GAME_INITIALIZED, callback(this, &BoosterAddTimeMobile::addTime));
    deactivate();
}

void BoosterAddTimeMobile::reset() {
    BoosterMobile::reset();
    setChooseOnLevelStart(true);
}

void BoosterAddTimeMobile::cancelPending() {
    _pending.cancel();
    takeBackTime();
    BoosterMobile::cancelPending();
}

void BoosterAddTimeMobile::addTime() {
    _pending.cancel();
    // An earlier addition comes off first, so it never counts twice: 60 becomes 75, goes back to
    // 60 and becomes 75 again.
    takeBackTime();
    _extendedLevel = context().flags().currentLevel;
    _extendedLevel->setTime(_extendedLevel->time() + SECONDS_TO_ADD);
    send(BoosterEvent::BOOSTER_APPLIED);
}

void BoosterAddTimeMobile::takeBackTime() {
    // The field is emptied before the subtraction, so a second call changes nothing.
    if (const Ref<LevelInfo> level = std::exchange(_extendedLevel, nullptr)) {
        level->setTime(level->time() - SECONDS_TO_ADD);
    }
}

} // namespace skyrowan
