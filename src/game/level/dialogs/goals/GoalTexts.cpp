#include "game/level/dialogs/goals/GoalTexts.h"

#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/session/GVars.h"
#include "game/shell/texts/Language.h"

namespace skyrowan {
namespace {

// A score is asked for only by the levels that say so: on the others a win is worth the first star whatever the
// score.
constexpr GoalTexts::Goal GOALS[] = {
    {TaskFlags::TASK_FLAG_BOSS_TASK, "level_failed_task_boss"},
    {TaskFlags::TASK_FLAG_REACH_SCORE | TaskFlags::TASK_FLAG_TIME_MODE, "level_failed_task_score"},
    {TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS, "level_failed_task_ingradients"},
    {TaskFlags::TASK_FLAG_COLLECT_CHIPS, "level_failed_task_collect_items"},
    {TaskFlags::TASK_FLAG_BLOW_GLASSES | TaskFlags::TASK_FLAG_DESTROY_BLOCKERS, "level_failed_task_glasses"},
};

} // namespace

std::vector<GoalTexts::Goal> GoalTexts::ofLevel() {
    const Ref<LevelInfo>& level = GVars::currentLevel();
    std::vector<Goal> goals;
    for (const Goal& goal : GOALS) {
        if (level && (level->type() & goal.flags) != 0) {
            goals.push_back(goal);
        }
    }
    return goals;
}

std::vector<std::string> GoalTexts::keys() {
    std::vector<std::string> keys;
    for (const Goal& goal : ofLevel()) {
        keys.emplace_back(goal.key);
    }
    return keys;
}

std::string GoalTexts::text(const std::string& key) {
    const Ref<LevelInfo>& level = GVars::currentLevel();
    const int score = level && !level->scores().empty() ? level->scores().front() : 0;
    return Language::getText(key, score);
}

} // namespace skyrowan
