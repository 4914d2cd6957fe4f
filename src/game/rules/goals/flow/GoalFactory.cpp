/*
 * Turns the running level's flags into goal objects by walking one table of flags and maker
 * functions. The flags come from LevelGoals, so they must be set there before goalsOfLevel is
 * called. A level whose flags match no row gets an empty list.
 */
#include "game/rules/goals/flow/GoalFactory.h"

#include "game/rules/bosses/BossTaskMobile.h"
#include "game/rules/goals/DestroyBlockersTaskMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/tasks/BlowGlassTaskMobile.h"
#include "game/rules/goals/tasks/CollectElementsTaskMobile.h"
#include "game/rules/goals/tasks/DestroyBlockerInteractiveTask.h"
#include "game/rules/goals/tasks/JigsawTaskMobile.h"
#include "game/rules/goals/tasks/ReachScoreTaskMobile.h"
#include "game/rules/goals/tasks/TimeModeTaskMobile.h"

namespace skyrowan {
namespace {

template <class Goal>
Ref<IGameTaskMobile> makeGoal() {
    return make<Goal>();
}

Ref<IGameTaskMobile> makeTimeGoal() {
    const auto goal = make<TimeModeTaskMobile>();
    // Ties the running out of time to GameTasksMobile; the other goals need no such link here.
    goal->setOnTimeElapsed(callback(&GameTasksMobile::onTimeElapsed));
    return goal;
}

// Collects the active modes from neighbouring flag bits: mode 1 tests the first boss bit, mode 3
// the same bit shifted by 2. With the bits for 1 and 3 set, the goal gets {1, 3}.
Ref<IGameTaskMobile> makeBossGoal() {
    std::vector<unsigned> modes;
    for (unsigned mode = 1; mode <= 4; ++mode) {
        if (LevelGoals::isGameTask(TaskFlags::BOSS_ACTIVE_TYPE_1 << (mode - 1))) {
            modes.push_back(mode);
        }
    }
    const auto goal = make<BossTaskMobile>();
    goal->setBossModes(std::move(modes));
    return goal;
}

struct GoalKind {
    int flag;
    Ref<IGameTaskMobile> (*create)();
};

// The row order is the order of the resulting list, so moving a row changes the order of the
// goals. A new goal needs its row here to be made at all.
constexpr GoalKind GOAL_ORDER[] = {
    {TaskFlags::TASK_FLAG_REACH_SCORE, makeGoal<ReachScoreTaskMobile>},
    {TaskFlags::TASK_FLAG_JIGSAW, makeGoal<JigsawTaskMobile>},
    {TaskFlags::TASK_FLAG_BLOW_GLASSES, makeGoal<BlowGlassTaskMobile>},
    {TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS, makeGoal<CollectIngradientTaskMobile>},
    {TaskFlags::TASK_FLAG_TIME_MODE, makeTimeGoal},
    {TaskFlags::TASK_FLAG_BOSS_TASK, makeBossGoal},
    {TaskFlags::TASK_FLAG_COLLECT_CHIPS, makeGoal<CollectElementsTaskMobile>},
    {TaskFlags::TASK_FLAG_DESTROY_BLOCKERS, makeGoal<DestroyBlockersTaskMobile>},
    {TaskFlags::TASK_FLAG_DESTROY_PUZZLE_DROP, makeGoal<DestroyBlockerInteractiveTask>},
};

} // namespace

std::vector<Ref<IGameTaskMobile>> GoalFactory::goalsOfLevel() {
    std::vector<Ref<IGameTaskMobile>> goals;
    for (const GoalKind& kind : GOAL_ORDER) {
        if (LevelGoals::isGameTask(kind.flag)) {
            goals.push_back(kind.create());
        }
    }
    return goals;
}

} // namespace skyrowan
