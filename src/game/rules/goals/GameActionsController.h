#pragma once

#include "game/field/match/GameActionEvent.h"

namespace skyrowan {

class BoosterMobile;

/// Announces what the player does and sees on the field. A report without its objects sends nothing.
class GameActionsController {
public:
    GameActionsController() = delete;

    static void initialize();
    static void endGame(bool loseGame);
    /// Acts once in a level.
    static void allTasksComplete();
    static bool isAllTasksComplete();

    static void swapBalls(const Chip& ball1, const Chip& ball2);
    static void matchCombination(int combinationsCount, bool fromSwap);
    static void createCombo(const Chip& chip, bool fromSwap);
    static void blowCombinations(const GameActionEvent::Lines& chips);
    static void blowChip(const Chip& chip);
    static void boosterApply(BoosterMobile* booster);
    static void moveComplete();

private:
    static void send(GameActionEvent event, const std::string& trace);
};

} // namespace skyrowan
