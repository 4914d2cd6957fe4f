/*
 * Converts the goal sections of a level's description into task conditions, each with a flag for
 * the kind of goal, a key and what is required. Maps of counts share `counted`, while ingredients,
 * puzzles and glass build their own because their input has another shape.
 */
#include "game/player/levels/LevelConditions.h"

#include "game/records/levels/TaskFlags.h"

#include <string>
#include <vector>

namespace skyrowan {

// Keeps the map's order and does not filter, so a count of 0 still yields a condition.
TaskConditions LevelConditions::counted(int taskFlag, const Value& counts) {
    TaskConditions conditions;
    for (const auto& [key, count] : counts.members()) {
        conditions.push_back(make<TaskConditionModel>(taskFlag, key, count.toInt()));
    }
    return conditions;
}

TaskConditions LevelConditions::collectChips(const Value& counts) {
    return counted(TaskFlags::TASK_FLAG_COLLECT_CHIPS, counts);
}

TaskConditions LevelConditions::ingredients(const Value& dropList) {
    TaskConditions conditions;
    for (std::size_t kind = 0; kind < dropList.size(); ++kind) {
        // The position in the list becomes the key, so skipped kinds must still take up an index:
        // counts 0, 3, 0, 2 give key "1" with 3 and key "3" with 2.
        if (const int count = dropList[kind]["count"].toInt(); count > 0) {
            conditions.push_back(
                make<TaskConditionModel>(TaskFlags::TASK_FLAG_COLLECT_INGRADIENTS, std::to_string(kind), count));
        }
    }
    return conditions;
}

TaskConditions LevelConditions::blockers(const Value& counts) {
    return counted(TaskFlags::TASK_FLAG_DESTROY_BLOCKERS, counts);
}

TaskConditions LevelConditions::puzzleDrops(const Value& pieces) {
    TaskConditions conditions;
    for (const auto& [key, ids] : pieces.members()) {
        conditions.push_back(make<TaskConditionalInteractiveModel>(TaskFlags::TASK_FLAG_DESTROY_PUZZLE_DROP, key,
                                                                   ids.to<std::vector<int>>()));
    }
    return conditions;
}

TaskConditions LevelConditions::glass(int glassCount) {
    return {make<TaskConditionModel>(TaskFlags::TASK_FLAG_BLOW_GLASSES, std::string(GLASS_KEY), glassCount)};
}

} // namespace skyrowan
