/*
 * Fills the context's play log over one run of a level. `startLog` empties it and notes the
 * starting time, the chip events then adjust its counters, and `updateGameLogData` completes it
 * with duration, score and moves. `startLog` has to come first, since the duration is measured
 * from the time it stores.
 */
#include "game/rules/goals/flow/PlayCounters.h"

#include "engine/time/SystemTime.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/session/Context.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

/// When the level in play began.
struct PlayStart {
    Milliseconds startTime = 0;
};

PlayStart& playStart() {
    return context().one<PlayStart>();
}

bool isCountedSpecial(const Chip& ball) {
    return !context().level().endGameInitialized && ChipKinds::isBallSpecialByType(ball.type);
}

// Adds up what is left in three sums: boss and chip goals, glasses and blockers, and ingredients.
// Two glasses and three blockers left give 5 in the second. Goals with other flags are left out.
void logRemainingTasks(UnclosedTasksData& left) {
    left.reset();
    for (const TaskConditionModel* condition : LevelGoals::getTasksConditions()) {
        switch (condition->taskFlag()) {
        case TaskFlags::TASK_FLAG_BOSS_TASK:
        case TaskFlags::TASK_FLAG_COLLECT_CHIPS:
            left.e += condition->count();
            break;
        case TaskFlags::TASK_FLAG_BLOW_GLASSES:
        case TaskFlags::TASK_FLAG_DESTROY_BLOCKERS:
            left.i += condition->count();
            break;
        case TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS:
            left.d += condition->count();
            break;
        }
    }
}

} // namespace

Ref<GameLogData> PlayCounters::gameLogData() {
    return &context().one<GameLogData>();
}

void PlayCounters::onReplaceBall(const Chip& ball) {
    if (isCountedSpecial(ball)) {
        ++gameLogData()->aCB;
    }
}

void PlayCounters::logBoostsCount(bool created, bool ofSwappedPair) {
    if (created && ofSwappedPair && !context().level().endGameInitialized) {
        // Moves one chip between the counters and keeps their sum: 3 and 1 become 2 and 2.
        --gameLogData()->aCB;
        ++gameLogData()->cB;
    }
}

void PlayCounters::onBallDestroy(const Chip& ball) {
    // A chip already marked as destroyed is skipped, so a repeated report does not count it twice.
    if (isCountedSpecial(ball) && !ball.destroyed) {
        ++gameLogData()->aUB;
    }
}

void PlayCounters::onRemoveBallManually(const Chip& ball) {
    if (ChipKinds::isBallSpecialAndCombinatingByType(ball.type)) {
        ++gameLogData()->uB;
        --gameLogData()->aUB;
    }
}

void PlayCounters::startLog() {
    playStart().startTime = SystemTime::now();
    helperActions().helperActionsCounter = 0;
    GameLogData& log = *gameLogData();
    // Resetting after the assignments below would wipe them.
    log.reset();
    log.sB = static_cast<int>(context().flags().startBoosters().size());
    log.lT = context().flags().currentLevel->levelType();
    log.l = context().flags().currentLevel->id();
    log.f = context().flags().levelEasingBoughtPrice;
}

void PlayCounters::updateGameLogData(bool isLost) {
    GameLogData& log = *gameLogData();
    // Whole seconds, rounded down: 61,999 milliseconds give 61.
    log.d = static_cast<int>((SystemTime::now() - playStart().startTime) / 1000);
    log.s = ScoresManager::current();
    // Subtracts again at each call, so this function must run once per play.
    log.aUB -= log.pB;
    if (isLost) {
        logRemainingTasks(*log.tL());
        log.m = Main::userModel()->moves();
    } else {
        log.m = Main::userModel()->movesAfterWin();
        // Replaces the reason that an earlier, played-on loss may have left; a lost level keeps
        // the one `LossFlow` set.
        log.r = GameLogData::LOOSE_REASON_WIN;
    }
}

PlayCounters::HelperActions& PlayCounters::helperActions() {
    return context().one<HelperActions>();
}

} // namespace skyrowan
