/*
 * Shared counting for goals. countDown() lowers matching conditions as progress is made,
 * completeIfAllMet() marks the goal once no count is left, and completeTask() meets the conditions
 * at once and announces it. Listeners added through listen() last until disable() cancels their
 * scope.
 */
#include "game/rules/goals/tasks/CountingTask.h"

#include "game/player/levels/LevelConditions.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {

TaskConditions CountingTask::conditionsOf(int taskFlag, const Value& counts) {
    return LevelConditions::counted(taskFlag, counts);
}

void CountingTask::report(TaskConditionModel* condition) {
    context().bus().dispatch(GameEvents::TASK_CONDITION_CHANGED, Value::map({{"condition", condition}}));
}

void CountingTask::listen(EventName name, Listener listener) {
    _listeners.listen(context().bus(), name, std::move(listener));
}

TaskConditionModel* CountingTask::getConditionByType(std::string_view key) const {
    const TaskConditions found = getConditionsByType(key);
    return found.empty() ? nullptr : found.front().get();
}

TaskConditions CountingTask::getConditionsByType(std::string_view key) const {
    TaskConditions found = _taskConditions;
    std::erase_if(found, [key](const auto& condition) { return condition->conditionKey() != key; });
    return found;
}

TaskConditions CountingTask::countDown(std::string_view key) {
    TaskConditions counted = getConditionsByType(key);
    // Met conditions drop out before the subtraction, so a count of 0 stays 0 and the caller gets
    // just the conditions that changed. The list is a copy, but its conditions are the goal's own.
    std::erase_if(counted, [](const auto& condition) { return condition->count() <= 0; });
    for (TaskConditionModel* condition : counted) {
        condition->setCount(condition->count() - 1);
    }
    return counted;
}

void CountingTask::completeIfAllMet() {
    // An empty list also passes, since none_of holds for it.
    if (std::ranges::none_of(_taskConditions, [](const auto& condition) { return condition->count() > 0; })) {
        _isComplete = true;
    }
}

void CountingTask::completeTask() {
    _isComplete = true;
    // Walks a copy, because report() runs listeners that could change _taskConditions.
    for (TaskConditionModel* condition : TaskConditions(_taskConditions)) {
        condition->fulfil();
        report(condition);
    }
    context().bus().dispatch(GameEvents::TASK_AUTO_COMPLETED);
}

} // namespace skyrowan
