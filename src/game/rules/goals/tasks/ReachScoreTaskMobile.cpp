/*
 * Completes the goal when the score at a move's end reaches the first star's threshold, or when a
 * guaranteed win lifts the score to it.
 */
#include "game/rules/goals/tasks/ReachScoreTaskMobile.h"

#include "game/board/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

int firstStarScore() {
    const std::vector<int>& scores = context().flags().currentLevel->scores();
    // Without thresholds the target is 0.
    return scores.empty() ? 0 : scores.front();
}

} // namespace

void ReachScoreTaskMobile::init() {
    listen(GameEvents::MOVE_END, callback(this, &ReachScoreTaskMobile::onMoveEnd));
    listen(GameEvents::TASK_GUARANTED_COMPLETE, callback(this, &ReachScoreTaskMobile::completeTask));
}

void ReachScoreTaskMobile::onMoveEnd() {
    if (!_isGuaranteed && ScoresManager::current() >= firstStarScore()) {
        // In simple mode the goal waits for the last move: it stays open with 3 moves left and
        // completes at 0.
        _isComplete = !LevelGoals::isSimpleMode() || Main::userModel()->moves() <= 0;
    }
}

void ReachScoreTaskMobile::completeTask() {
    // Keeps a later onMoveEnd() from reopening the goal while moves remain.
    _isGuaranteed = true;
    _isComplete = true;
    if (ScoresManager::current() < firstStarScore()) {
        ScoresManager::setCurrent(firstStarScore());
    }
    report(nullptr);
    CountingTask::completeTask();
}

} // namespace skyrowan
