#include "game/level/dialogs/goals/GoalTexts.h"

#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/session/Context.h"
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

/// The line under the boss's that names the sweets whose clearing hurts him.
constexpr auto BOSS_SWEETS_KEY = "level_task_boss_sweets";

/// The sweets whose clearing hurts the boss, in words, as the goals panel shows them; empty when the level names none.
std::string bossSweets(const LevelInfo& level) {
    std::vector<std::string> names;
    for (const std::string& key : level.bossModeConditions().members().keys()) {
        if (key.size() == 2 && key[0] == 'b' && key[1] >= '1' && key[1] <= '6') {
            names.push_back(Language::getText("level_task_sweet_" + key));
        }
    }
    std::string text;
    for (std::size_t index = 0; index < names.size(); ++index) {
        text += (index == 0                  ? ""
                 : index + 1 == names.size() ? Language::getText("level_task_sweets_and")
                                             : ", ") +
                names[index];
    }
    return text;
}

} // namespace

std::vector<GoalTexts::Goal> GoalTexts::ofLevel() {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    std::vector<Goal> goals;
    for (const Goal& goal : GOALS) {
        if (level && (level->type() & goal.flags) != 0) {
            goals.push_back(goal);
            if (goal.flags == TaskFlags::TASK_FLAG_BOSS_TASK && !bossSweets(*level).empty()) {
                goals.push_back({goal.flags, BOSS_SWEETS_KEY});
            }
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
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    if (key == BOSS_SWEETS_KEY) {
        return level ? Language::getText(key, bossSweets(*level)) : std::string();
    }
    const int score = level && !level->scores().empty() ? level->scores().front() : 0;
    return Language::getText(key, score);
}

} // namespace skyrowan
