/*
 * Runs a level's turn as a state beside a count of moving chips. Each startSwap needs one endSwap
 * to match it, and when a swap taken back brings the count to zero, the state becomes
 * READY_FOR_TURN. setState stores the change, lets listeners react, then reads the state afresh
 * before telling Turns that the move is complete.
 */
#include "game/board/TurnState.h"

#include "game/board/Chip.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/FieldLog.h"
#include "game/session/GameEvents.h"
#include "game/session/Turns.h"

#include <memory>

namespace skyrowan {

TurnState& TurnState::ofLevel() {
    LevelSession& level = context().level();
    if (!level.turn) {
        level.turn = std::make_shared<TurnState>();
    }
    return *level.turn;
}

void TurnState::setState(GameStates state) {
    // Setting the same state again stays silent, so no listener hears of a change that did not
    // happen.
    if (state == _state) {
        return;
    }
    _state = state;
    context().bus().dispatch(GameEvents::STATE_CHANGE);
    // A listener may move the state on, or end the level and this turn with it, so from here only the level's turn
    // counts.
    const GameStates now = ofLevel().state();
    FieldLog::write("dispatchEvent:GameEvents::STATE_CHANGE to", toString(now));
    if (now == GameStates::READY_FOR_TURN) {
        context().get<Turns>().moveComplete();
    }
}

void TurnState::startSwap(Chip& chip) {
    countActive(+1);
    chip.isSwapped = true;
}

bool TurnState::endSwap(Chip& chip, bool forward) {
    chip.isSwapped = false;
    countActive(-1);
    const bool isLast = _activeBalls == 0;
    // With two chips swapping, the first call leaves a count of 1 and returns false, the second
    // reaches 0. A forward swap leaves the state alone even then.
    if (!forward && isLast) {
        setState(GameStates::READY_FOR_TURN);
    }
    return isLast;
}

bool TurnState::inputBlocked() const {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    const bool endGameInitialized = context().level().endGameInitialized;
    const bool hasNoMoves = context().get<Turns>().movesLeft() <= 0;
    // Without a level there is no time to play on, so the moves alone decide.
    const bool hasNoTime = !level || level->time() <= 0;
    const bool isBusy = _state != GameStates::READY_FOR_TURN;
    const bool isBlocked = (hasNoMoves && hasNoTime) || isBusy || endGameInitialized;
    if (isBlocked) {
        FieldLog::write("inputBlocked reason", hasNoMoves, hasNoTime, isBusy, endGameInitialized);
    }
    return isBlocked;
}

} // namespace skyrowan
