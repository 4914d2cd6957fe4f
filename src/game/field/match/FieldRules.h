#pragma once

#include "game/board/GoalHandOver.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/session/Service.h"

#include <string>
#include <string_view>

namespace skyrowan {

class LevelInfo;

/// What the board asks of the level's rules as its turn goes on: the goals count the chips that go and judge the
/// settled turn, and the boosters and the boss say whether they hold the turn; what happens on the board, the game
/// actions and the play log hear on the bus. The rules answer it; in a context not given its answer, these harmless
/// answers stand, and the board plays without goals. What the goals say of a chip that leaves the board is the board's
/// question to them (`GoalCounts`).
class FieldRules : public Service, public GoalCounts {
public:
    virtual ~FieldRules() = default;

    // The goals.
    /// A level begins on the board.
    virtual void setGameTask(LevelInfo* /*level*/) {}
    /// The board is let go of.
    virtual void destroyGoals() {}
    virtual bool isGameEnded() { return false; }
    /// At a settled turn, once the game has ended.
    virtual void checkGameStatus() {}
    virtual bool isAllTasksCompleted() { return false; }
    virtual bool isConditionComplete(std::string_view /*key*/) { return false; }
    virtual TaskConditions getTasksConditions() { return {}; }
    virtual bool hasIngradientsToRemove() { return false; }
    virtual bool isHelperTask(std::string_view /*key*/) { return false; }
    /// The level is lost: by the exit button, a time bomb or a gingerman that reached the bottom.
    virtual void initializeGameLoose(bool /*fromExitButton*/, bool /*fromTimebomb*/, bool /*fromGingerman*/) {}
    /// Whether the guaranteed win has been spent on this level.
    virtual bool guaranteedUsed() { return false; }

    // The game actions and the play log, which hear of the board on the bus.
    /// They begin to listen, until the goals are let go of.
    virtual void initializeActions() {}

    // Boosters, the boss and the bonus chips.
    /// A booster is chosen and waits for its target, which holds the swaps.
    virtual bool isBoosterActivated() { return false; }
    /// Puts a booster that was chosen before the level on the board; an unknown id is passed over.
    virtual void placeStartBooster(int /*id*/) {}
    virtual bool bossReady() { return false; }
    virtual void setBossMovesDecreased(bool /*decreased*/) {}
    virtual void resetBonusChips() {}
};

} // namespace skyrowan
