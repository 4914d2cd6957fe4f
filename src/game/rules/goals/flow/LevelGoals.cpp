/*
 * Holds the goals of the running level in the game's context and answers whether they are met,
 * what they still count and which helpers are active. initGameTasks stores the level's flags and
 * drops old goals, and buildGoals then makes new ones from those flags, so the flags must come
 * first. Open goals shrink when a play-on drops finished ones, while a separate list keeps all
 * that were built for lookups by type. dropGoals ends the cycle, after which the level does not
 * count as completed.
 */
#include "game/rules/goals/flow/LevelGoals.h"

#include "foundation/Log.h"
#include "game/board/Chip.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/bosses/BossTaskMobile.h"
#include "game/rules/goals/DestroyBlockersTaskMobile.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/GoalFactory.h"
#include "game/rules/goals/tasks/CollectElementsTaskMobile.h"
#include "game/rules/goals/tasks/DestroyBlockerInteractiveTask.h"
#include "game/rules/goals/tasks/GameHelperTasks.h"
#include "game/rules/goals/tasks/ReachScoreTaskMobile.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

namespace skyrowan {
namespace {

using Goals = LevelGoals::Goals;

struct Level {
    int flags = 0;
    /// False between levels.
    bool hasGoals = false;
    // Fixed when the goals are built, so a play-on that leaves the score as the last open goal
    // does not change it.
    bool hasOnlyScore = false;
    /// All that the level began with, and those that no play-on has dropped.
    Goals built;
    Goals goals;
    Goals subGoals;
};

Level& level() {
    return context().one<Level>();
}

// Returns a copy, which lets dropFrom erase from the original list while looping and keeps each
// goal alive until the loop is over.
Goals lastToFirst(const Goals& goals) {
    return {goals.rbegin(), goals.rend()};
}

void dropFrom(Goals& goals, bool dropsAll) {
    for (IGameTaskMobile* goal : lastToFirst(goals)) {
        if (dropsAll || goal->isComplete()) {
            goal->disable();
            std::erase(goals, goal);
        }
    }
}

/// A boss's key with a count of 0 counts for as long as the boss lives.
bool isEndlessBossKey(std::string_view key) {
    const LevelInfo& info = *context().flags().currentLevel;
    const Value count = info.bossModeConditions()[key];
    // A key that the level does not list gives null and is not endless; a listed 0 is endless only
    // with a boss life above 0.
    return info.bossLife().toNumber() > 0 && !count.isNull() && count.toNumber() == 0;
}

// This question can change state: for a helper condition with the matching key and a count of 0,
// it records a missed chip. The search runs from the last condition and stops at the first that
// counts, so earlier ones may not be looked at.
bool stillCounts(IGameTaskMobile& goal, std::string_view key) {
    if (goal.isComplete() || !goal.taskConditions()) {
        return false;
    }
    const TaskConditions& conditions = *goal.taskConditions();
    return std::any_of(conditions.rbegin(), conditions.rend(), [&](const TaskConditionModel* condition) {
        const bool hasKey = condition->conditionKey() == key;
        if (auto* helpers = as<GameHelperTasks>(&goal); helpers && hasKey && condition->count() == 0) {
            helpers->onMisschip(key);
        }
        // A boss condition also counts an endless key when its own key is a different one.
        return (hasKey && condition->count() > 0) ||
               (condition->taskFlag() == TaskFlags::TASK_FLAG_BOSS_TASK && isEndlessBossKey(key));
    });
}

} // namespace

bool LevelGoals::isGameTask(int flag, int levelFlags) {
    // One shared bit is enough: a flag of 6 matches level flags of 4, as 6 & 4 is 4. Passing 0 as
    // level flags falls back to the stored ones.
    return (flag & (levelFlags != 0 ? levelFlags : level().flags)) != 0;
}

bool LevelGoals::isLevelLul(int levelId, const std::string& realm) {
    return levelId == LevelHelper::getLastAvailableLevelId(realm);
}

// An unfinished goal without conditions is passed over unless the level began with the score alone
// and is no bonus level. An empty list counts as completed while hasGoals is set; between levels
// the answer is false.
bool LevelGoals::isAllTasksCompleted() {
    const bool scoreDecides = level().hasOnlyScore && !context().flags().isBonusLevel;
    return level().hasGoals && std::ranges::all_of(level().goals, [scoreDecides](const IGameTaskMobile* goal) {
               return goal->isComplete() || (!goal->taskConditions() && !scoreDecides);
           });
}

bool LevelGoals::isGameEnded() {
    const bool areGoalsMet = isAllTasksCompleted() || (!isJigsawLevel() && GameActionsController::isAllTasksComplete());
    // A bonus level with its goals met still runs on until the moves are used up.
    return areGoalsMet && (!context().flags().isBonusLevel || Main::userModel()->moves() <= 0);
}

bool LevelGoals::isSimpleMode() {
    return level().goals.size() == 1 && is<ReachScoreTaskMobile>(level().goals.front());
}

TaskConditions LevelGoals::getTasksConditions() {
    if (!level().hasGoals) {
        // Just logs; the loop below still runs over whatever goals are held.
        Log::log("GameTasksMobile - getTasksConditions | invalid game tasks");
    }
    TaskConditions all;
    for (const IGameTaskMobile* goal : lastToFirst(level().goals)) {
        if (const TaskConditions* conditions = goal->taskConditions()) {
            all.insert(all.end(), conditions->begin(), conditions->end());
        }
    }
    return all;
}

bool LevelGoals::isConditionComplete(std::string_view key) {
    const auto counts = [key](IGameTaskMobile* goal) { return stillCounts(*goal, key); };
    // Sub-goals are asked first, and if one of them counts the key the main goals are not asked at
    // all.
    return std::none_of(level().subGoals.rbegin(), level().subGoals.rend(), counts) &&
           std::none_of(level().goals.rbegin(), level().goals.rend(), counts);
}

bool LevelGoals::checkComplete(const Chip& chip, bool isSimple) {
    // The answer is turned round: true means that the chip is still needed. Colour decides for a
    // simple chip, the blocker type for others.
    return !isConditionComplete(isSimple ? CollectElementsTaskMobile::getTypeByColor(chip.colorId)
                                         : DestroyBlockersTaskMobile::getConditionTypeByBlockerType(chip.type));
}

bool LevelGoals::hasIngradientsToRemove() {
    const auto waits = [](CollectIngradientTaskMobile* drops) { return drops && drops->hasDropChipsToRemove(); };
    // Both are asked because the lookup matches the exact class, so a search for the first does
    // not find the second, which derives from it.
    return waits(goal<CollectIngradientTaskMobile>()) || waits(goal<DestroyBlockerInteractiveTask>());
}

bool LevelGoals::isHelperTask(std::string_view key) {
    const auto* helpers = goal<GameHelperTasks>();
    return helpers && helpers->isHelperTask(key);
}

int LevelGoals::getCurrentLevelHelperLifePercent() {
    const auto* helpers = goal<GameHelperTasks>();
    return helpers ? helpers->currentCharge() : -1;
}

int LevelGoals::getMisschipsCount() {
    const auto* helpers = goal<GameHelperTasks>();
    return helpers ? helpers->misschipsCount() : 0;
}

int LevelGoals::getActiveHelpersCount() {
    const auto* helpers = goal<GameHelperTasks>();
    return helpers ? helpers->getActiveHelpersCount() : 0;
}

bool LevelGoals::strikeChargedHelper() {
    auto* helpers = goal<GameHelperTasks>();
    return helpers && !helpers->isComplete() && helpers->strikeCharged();
}

const Goals& LevelGoals::openGoals() {
    return level().goals;
}

// Searches the goals as built, not the open ones, and compares exact types, which is what makes
// the static cast in goal() valid.
IGameTaskMobile* LevelGoals::findGoal(const std::type_info& type) {
    const auto isOfType = [&](const IGameTaskMobile* goal) { return typeid(*goal) == type; };
    const auto found = std::ranges::find_if(level().built, isOfType);
    return found == level().built.end() ? nullptr : found->get();
}

void LevelGoals::initGameTasks(int levelFlags, bool fromStart) {
    level().flags = levelFlags;
    level().hasGoals = true;
    // With fromStart all goals are disabled and dropped; without it just the completed ones, and
    // the unfinished keep their progress.
    dropFrom(level().goals, fromStart);
    dropFrom(level().subGoals, fromStart);
}

void LevelGoals::buildGoals() {
    Level& state = level();
    state.goals = GoalFactory::goalsOfLevel();
    // Must come after the goals are set, as isSimpleMode looks at that list.
    state.hasOnlyScore = isSimpleMode();
    state.built = state.goals;
    if (isGameTask(TASK_FLAG_GAME_HELPER_TASK)) {
        // Added to the list rather than replacing it, so it counts on initGameTasks having emptied
        // the sub-goals at the start.
        state.subGoals.push_back(make<GameHelperTasks>());
        state.built.push_back(state.subGoals.back());
    }
}

void LevelGoals::disableAllTasks() {
    for (const Goals* goals : {&level().goals, &level().subGoals}) {
        for (IGameTaskMobile* each : lastToFirst(*goals)) {
            each->disable();
        }
    }
}

void LevelGoals::dropGoals() {
    if (auto* boss = goal<BossTaskMobile>()) {
        boss->disableFly();
    }
    // The list is emptied before any goal is disabled, so a lookup made while disabling finds
    // none, and the goals stay alive until the loop ends.
    for (IGameTaskMobile* each : std::exchange(level().built, {})) {
        each->disable();
    }
    level().goals.clear();
    level().hasGoals = false;
}

} // namespace skyrowan
