/*
 * Boosters here turn one activation into a run of single steps, each adding a move, a bomb step or
 * both. After activation, `launch` asks the virtual `getMovesToAdd` for the count, and `addMoves`
 * works it off through the virtual `addMove`, with a delay after each step. Whether the booster
 * follows a lost level or was paid for at the level's start is kept in flags that these methods
 * share, so the order in which they are read and cleared matters.
 */
#include "game/rules/boosters/AddMovesBoosters.h"

#include "engine/time/Clock.h"
#include "game/board/TurnState.h"
#include "game/player/AppUserModel.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {

void BoosterAddMovesBaseMobile::activate(const TouchEvent* event) {
    if (_isWaitingForResponce || !isTouchPhaseValid(event)) {
        return;
    }
    if (event) {
        context().get<Sounds>().playSound(boosterConfig().soundActivate);
    }
    if (TurnState::ofLevel().inputBlocked() && !ignoreInputBlocked() && !chooseOnLevelStart()) {
        return;
    }
    setIgnoreInputBlocked(false);
    if (canBeUsed()) {
        send(BoosterEvent::BOOSTER_APPLIED);
    }
    BoosterMobile::activate();
    reset();
}

void BoosterAddMovesBaseMobile::cancelPending() {
    _pending.cancel();
    // Cancelling in mid-run drops the steps still to come; those already added stay.
    _paidWithLevelStart = false;
    BoosterMobile::cancelPending();
}

void BoosterAddMovesBaseMobile::activateRespond() {
    _paidWithLevelStart = boostersCheat().isOnGameStart;
    if (_paidWithLevelStart && !context().level().initialized) {
        _pending.listen(context().bus(), GameEvents::GAME_INITIALIZED,
                        callback(this, &BoosterAddMovesBaseMobile::launch));
    } else {
        launch();
    }
}

void BoosterAddMovesBaseMobile::launch() {
    context().bus().removeEventListener(GameEvents::GAME_INITIALIZED,
                                        callback(this, &BoosterAddMovesBaseMobile::launch));
    // The count comes before both flags are cleared, because the overrides read them to choose it.
    const int steps = getMovesToAdd();
    _paidWithLevelStart = false;
    const bool resumesLevel = std::exchange(fromLevelFailed, false);
    addMoves(steps);
    // By now only the first step has been added; the others arrive later through the delayed
    // calls.
    if (resumesLevel) {
        GameTasksMobile::setGameTask(context().flags().currentLevel, false);
    }
}

// With 3 steps, one is added at once and two after delays; one more delay later the call with 0
// deactivates the booster. A count of 0 deactivates it straight away.
void BoosterAddMovesBaseMobile::addMoves(int steps) {
    if (steps <= 0) {
        setActivated(true);
        deactivate();
        setActivated(false);
        return;
    }
    addMove();
    const double seconds = static_cast<double>(additionDelay()) / 1000;
    _pending.hold(Clock::main().delayCall(callback(this, [this, steps] { addMoves(steps - 1); }), seconds));
}

void BoosterAddMovesBaseMobile::addOneMove() {
    Main::userModel()->setMoves(Main::userModel()->moves() + 1);
}

void BoosterAddMovesBaseMobile::addOneBombStep() {
    context().bus().dispatch(GameEvents::ADD_BOMB_TIME, 1);
}

void BoosterAddMovesBaseMobile::pushCrawlersBack() const {
    context().bus().dispatch(GameEvents::GINGERMAN_ADD_MOVES, Value::map({{"moves", _movesToAdd}}));
}

void BoosterAddMovesMobile::reset() {
    BoosterAddMovesBaseMobile::reset();
    setChooseOnLevelStart(true);
}

/// A loss with moves to spare was to a crawler, and pushing that back is all that it needs.
int BoosterAddMovesMobile::getMovesToAdd() {
    if (fromLevelFailed || (count() > 0 && !_paidWithLevelStart)) {
        onUsed();
    }
    pushCrawlersBack();
    return fromLevelFailed && Main::userModel()->moves() > 0 ? 0 : _movesToAdd;
}

void BoosterAddMovesByHelper::construct() {
    identify(ID, NEVER, false);
    _movesToAdd = 1;
}

void BoosterAddMovesByHelper::activate(const TouchEvent* event) {
    setIgnoreInputBlocked(true);
    BoosterAddMovesBaseMobile::activate(event);
}

void Booster3ExtraMovesMobile::construct() {
    identify(ID, NEVER, false);
    setTitle("BoosterTitle");
    _movesToAdd = MOVES_TO_ADD;
}

void Booster3ExtraMovesMobile::deactivate(const TouchEvent* event) {
    if (!isTouchPhaseValid(event)) {
        return;
    }
    BoosterAddMovesBaseMobile::deactivate();
    // Cleared only on deactivation, since `addMove` reads it again at every step.
    useToAll = false;
}

void Booster3ExtraMovesMobile::addMove() {
    // A time bomb alone gets bomb steps only, `useToAll` gives both kinds, and otherwise only
    // moves are added.
    if (fromTimeBomb || useToAll) {
        addOneBombStep();
    }
    if (!fromTimeBomb || useToAll) {
        addOneMove();
    }
}

int Booster3ExtraMovesMobile::getMovesToAdd() {
    if (!fromLevelFailed || (fromTimeBomb && !useToAll)) {
        return _movesToAdd;
    }
    pushCrawlersBack();
    // After a loss with 4 moves left this gives 0, unless `useToAll` is set, which still earns the
    // full count.
    return Main::userModel()->moves() > 0 && !useToAll ? 0 : _movesToAdd;
}

int BoosterAddBombTimeMobile::getMovesToAdd() {
    if (fromLevelFailed) {
        onUsed();
    }
    return MOVES_TO_ADD;
}

} // namespace skyrowan
