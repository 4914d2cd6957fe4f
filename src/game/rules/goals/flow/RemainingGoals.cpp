/*
 * Describes the goals of the level in play as one line of text, such as "green:5, blue:3", or
 * "bossLife:40" when a boss goal is running. `text` takes the current conditions, sorts them by
 * key and matches them against the stored ones, which decide what is listed and where a boss's
 * life is added.
 */
#include "game/rules/goals/flow/RemainingGoals.h"

#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/bosses/BossTaskMobile.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr std::pair<std::string_view, std::string_view> TASK_NAMES[] = {
    {"b1", "green"},  {"b2", "blue"},        {"b3", "yellow"},      {"b4", "red"},         {"b5", "orange"},
    {"b6", "violet"}, {"0", "collectItem1"}, {"1", "collectItem2"}, {"2", "collectItem3"}, {"3", "collectItem4"},
};

std::string_view convertTaskName(std::string_view key) {
    const auto* found = std::ranges::find_if(TASK_NAMES, [key](const auto& name) { return name.first == key; });
    // A key without an entry is shown as it is.
    return found == std::end(TASK_NAMES) ? key : found->second;
}

/// The conditions as the level file has them; `extraCount` stands in for the first of them that has no count.
struct StoredConditions {
    TaskConditions conditions;
    int extraCount = 0;
};

StoredConditions storedConditions() {
    const LevelInfo& level = *context().flags().currentLevel;
    if (context().flags().isBonusLevel) {
        // Having no stored conditions makes `text` list the current ones unfiltered.
        return {};
    }
    TaskConditions conditions = LevelHelper::getLevelConditions(level.id(), context().flags().effectiveRealm());
    if (conditions.empty() && level.bossModeConditions()) {
        // Used just when the level has no ordinary conditions; the boss's life goes along as the
        // extra count.
        return {BossTaskMobile::getConditions(level.bossModeConditions()), level.bossLife().toInt()};
    }
    return {std::move(conditions)};
}

void sortTasksByConditionKey(TaskConditions& conditions) {
    // Stable, so conditions with equal keys keep their order.
    std::ranges::stable_sort(conditions, {}, [](const auto& condition) { return condition->conditionKey(); });
}

} // namespace

std::string RemainingGoals::text() {
    if (const auto* boss = LevelGoals::goal<BossTaskMobile>()) {
        return fmt::format("bossLife:{}", boss->currentLife());
    }
    StoredConditions stored = storedConditions();
    TaskConditions current = LevelGoals::getTasksConditions();
    sortTasksByConditionKey(current);
    std::string text;
    const auto add = [&](const TaskConditionModel& condition, int extra) {
        text += fmt::format("{}{}:{}", text.empty() ? "" : ", ", convertTaskName(condition.conditionKey()),
                            condition.count() + extra);
    };
    for (const TaskConditionModel* condition : current) {
        // With nothing to match against, the count is shown unchanged.
        if (stored.conditions.empty()) {
            add(*condition, 0);
        }
        // A current condition is written once for each stored one with its key, and left out if
        // there is none.
        for (const TaskConditionModel* original : stored.conditions) {
            if (original->conditionKey() == condition->conditionKey()) {
                // The exchange hands the extra out a single time. With a life of 40 and two stored
                // conditions without a count, current counts of 5 and 3 become 45 and 3.
                add(*condition, original->count() == 0 ? std::exchange(stored.extraCount, 0) : 0);
            }
        }
    }
    return text;
}

} // namespace skyrowan
