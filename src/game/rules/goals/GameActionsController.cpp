/*
 * Turns reports from the field and the goals into GameActionEvent objects on the context's bus,
 * with an optional log line for each. Every report goes through send(). Between reports it keeps
 * two match counters and the flag for met goals, which initialize() resets at the start of a
 * level. moveComplete() hands the counters over and empties them, and both ways of closing play,
 * endGame() and allTasksComplete(), call it first.
 */
#include "game/rules/goals/GameActionsController.h"

#include "foundation/Log.h"
#include "game/board/Chip.h"
#include "game/player/AppUserModel.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

/// The matches of the level in play, and whether all its goals are met.
struct ActionsCount {
    /// Searches that found lines since the last move ended: after a swap, and in cascades.
    int matchesCount = 0;
    int automatchesCount = 0;
    bool isAllTasksComplete = false;
    bool logEnabled = false;
};

// Returned by reference, so that the increments and exchanges below change the shared state and
// not a copy.
ActionsCount& actionsCount() {
    return context().one<ActionsCount>();
}

// The leading space lets the mark be appended directly: a cascade's trace ends in
// "combinationsCount=2 AUTO", a swap's in "combinationsCount=2".
const char* originOf(bool fromSwap) {
    return fromSwap ? "" : " AUTO";
}

} // namespace

// The trace is written before the dispatch, so it precedes whatever the listeners log. Callers
// build the text even while logging is off.
void GameActionsController::send(GameActionEvent event, const std::string& trace) {
    if (actionsCount().logEnabled) {
        Log::chinfo(Log::CH_FIELD, "GameActionsController | " + trace);
    }
    context().bus().dispatchEvent(event);
}

void GameActionsController::initialize() {
    actionsCount().matchesCount = 0;
    actionsCount().automatchesCount = 0;
    actionsCount().isAllTasksComplete = false;
    send(GameActionEvent::createLevelStartEvent(), "LevelStart");
}

void GameActionsController::endGame(bool loseGame) {
    // Closes the last move first, so its matches are reported before the level end and not left in
    // the counters.
    moveComplete();
    send(GameActionEvent::createLevelEndEvent(loseGame), fmt::format("LevelEnd: player {}", loseGame ? "lose" : "win"));
}

void GameActionsController::allTasksComplete() {
    // The exchange raises the flag before anything is sent. A second call, even one made by a
    // listener during these events, finds it set and does nothing.
    if (!std::exchange(actionsCount().isAllTasksComplete, true)) {
        moveComplete();
        send(GameActionEvent::createAllTasksCompleteEvent(), "AllTasksComplete");
    }
}

void GameActionsController::swapBalls(const Chip& ball1, const Chip& ball2) {
    send(GameActionEvent::createSwapBallsEvent(ball1, ball2),
         fmt::format("SwapBalls: {}:{}+{}:{}", ball1.type, ball1.colorId, ball2.type, ball2.colorId));
}

void GameActionsController::matchCombination(int combinationsCount, bool fromSwap) {
    if (combinationsCount <= 0) {
        return;
    }
    // Counts searches, not lines: a swap that finds 3 lines adds 1 to matchesCount, while the
    // event carries the 3.
    ++(fromSwap ? actionsCount().matchesCount : actionsCount().automatchesCount);
    send(fromSwap ? GameActionEvent::createMatchEvent(combinationsCount)
                  : GameActionEvent::createAutomatchEvent(combinationsCount),
         fmt::format("MatchCombination: combinationsCount={}{}", combinationsCount, originOf(fromSwap)));
}

void GameActionsController::createCombo(const Chip& chip, bool fromSwap) {
    send(GameActionEvent::createComboChipEvent(chip, fromSwap),
         fmt::format("CreateComboBall: type={} color={}{}", chip.type, chip.colorId, originOf(fromSwap)));
}

void GameActionsController::blowCombinations(const GameActionEvent::Lines& chips) {
    if (!chips.empty()) {
        send(GameActionEvent::createBlowCombinationEvent(chips),
             fmt::format("BlowCombinations: count={}", chips.size()));
    }
}

void GameActionsController::blowChip(const Chip& chip) {
    send(GameActionEvent::createBlowChipEvent(chip), "BlowChip: type=" + chip.type);
}

void GameActionsController::boosterApply(BoosterMobile* booster) {
    if (booster) {
        send(GameActionEvent::createBoosterEvent(booster, "apply"), fmt::format("BoosterApply: id={}", booster->id()));
    }
}

void GameActionsController::moveComplete() {
    // Each counter is read and zeroed before the event goes out, so a match reported by a listener
    // belongs to the next move. One swap match and two cascades send 1 and 2; a call straight
    // after that sends 0 and 0, as an empty move is still announced.
    const int matches = std::exchange(actionsCount().matchesCount, 0);
    const int automatches = std::exchange(actionsCount().automatchesCount, 0);
    // Used for the trace alone; the event carries just the two match counts.
    const int moves = Main::userModel()->moves();
    send(GameActionEvent::createMoveEndEvent(matches, automatches),
         fmt::format("MoveEnd: movesLeft={} matches={} automatches={}", moves, matches, automatches));
}

bool GameActionsController::isAllTasksComplete() {
    return actionsCount().isAllTasksComplete;
}

} // namespace skyrowan
