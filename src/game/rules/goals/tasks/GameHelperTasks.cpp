/*
 * Charges the level's helpers by counting down colour conditions, where a count of 0 means a
 * charged helper. construct() makes the GameHelperActions that performs strikes and adds the
 * listeners, and init() fills the conditions from the level's block. strikeCharged() asks for a
 * strike over the bus, and the finish event gives that helper's conditions a new count. In
 * between, _afterCollectedTask counts further chips of the helper's colour until a reminder is
 * due.
 */
#include "game/rules/goals/tasks/GameHelperTasks.h"

#include "game/board/Chip.h"
#include "game/field/model/ChipTypes.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/rules/helpers/GameHelperActions.h"
#include "game/rules/helpers/GameHelperActionsConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"

#include <algorithm>
#include <set>

namespace skyrowan {
namespace {

// Tries colours from 1 up to the first invalid one, so a gap in the valid ids would hide the
// colours behind it. A key matches when it contains a colour's condition type, not just when it
// equals it.
bool namesColor(std::string_view key) {
    for (int color = 1; ChipTypes::isColorValid(color); ++color) {
        if (key.find(ChipTypes::getSimpleBallConditionType(color)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

/// What charges a helper after its first action; none for a helper without one.
Ref<TaskConditionModel> defaultTaskOf(int helperId) {
    const auto task = GameHelperActions::getDefaultTask(helperId);
    return task ? make<TaskConditionModel>(TaskFlags::TASK_FLAG_GAME_HELPER_TASK, task->conditionKey, task->count,
                                           helperId)
                : nullptr;
}

} // namespace

TaskConditions GameHelperTasks::getConditions(const Value& block) {
    const int id = block["id"].toInt();
    const bool namesHelper = block.has("id");
    if (namesHelper && !GameHelperActions::isAvailableHelperById(id)) {
        return {};
    }
    const int discount =
        namesHelper ? GameHelperActions::getConditionsDiscount(id, Main::userModel()->getHelperLevel(id)) : 0;
    TaskConditions conditions;
    for (const auto& [key, target] : block["t"].members()) {
        if (namesColor(key)) {
            // A target of 20 with a discount of 3 asks for 17 chips. A result of 0 or less counts
            // as charged from the start.
            conditions.push_back(
                make<TaskConditionModel>(TaskFlags::TASK_FLAG_GAME_HELPER_TASK, key, target.toInt() - discount, id));
        }
    }
    return conditions;
}

void GameHelperTasks::construct() {
    _helperAction =
        make<GameHelperActions>(context().flags().currentLevel->gameHelperConditions().valueOr(Value::map()));
    CollectElementsTaskMobile::construct();
    listen(GameEvents::GAME_HELPER_UNLOKED, callback(this, &GameHelperTasks::onHelperUnlocked));
    listen(GameEvents::HELPER_ACTION_FINISH, callback(this, &GameHelperTasks::onHelperActionFinish));
    listen(GameEvents::GAME_HELPER_READY, callback(this, &GameHelperTasks::onHelperReady));
    listen(GameEvents::BALL_BLOWING, callback(this, &GameHelperTasks::onBallBlowing));
    listen(GameEvents::HELPER_READY_ANIMATION_DONE, callback(this, &GameHelperTasks::restartReminder));
}

void GameHelperTasks::init() {
    setStartConditions();
}

void GameHelperTasks::disable() {
    _afterCollectedTask.clear();
    _isComplete = true;
    // The member is emptied before destroy() runs, so a second disable() finds no action to
    // destroy.
    if (const Ref<GameHelperActions> action = std::exchange(_helperAction, nullptr)) {
        action->destroy();
    }
    _taskConditions.clear();
    CollectElementsTaskMobile::disable();
}

void GameHelperTasks::setStartConditions() {
    const Value& block = context().flags().currentLevel->gameHelperConditions();
    _taskConditions = getConditions(block);
    _activeHelpersCount = static_cast<int>(_taskConditions.size());
    _helperLevel = Main::userModel()->getHelperLevel(block["id"].toInt());
    if (!_taskConditions.empty()) {
        TaskConditionModel& first = *_taskConditions.front();
        // The first condition starts with part of its charge: 15 with an hSC of 4 begins at 11,
        // and an hSC above the count gives 0.
        first.setCount(std::max(0, first.count() - block["hSC"].toInt()));
    }
}

int GameHelperTasks::getHelperIdByConditionKey(std::string_view key) const {
    const TaskConditionModel* condition = getConditionByType(key);
    return condition ? condition->id() : TaskConditionModel::NO_ID;
}

bool GameHelperTasks::strikeCharged() {
    if (GameHelperActions::ready()) {
        return false;
    }
    std::set<int> seen;
    // Walks a copy, since the dispatch below runs listeners that may change _taskConditions.
    for (const TaskConditionModel* condition : TaskConditions(_taskConditions)) {
        // A helper's slot follows the first of its conditions.
        if (condition->id() == TaskConditionModel::NO_ID || !seen.insert(condition->id()).second) {
            continue;
        }
        if (condition->count() <= 0) {
            context().bus().dispatch(GameEvents::HELPER_ACTION, Value::map({{"id", condition->id()}}));
            // GameHelperActions raises the flag while it handles the event, so the flag tells
            // whether the strike was taken or refused.
            return GameHelperActions::ready();
        }
    }
    return false;
}

void GameHelperTasks::onHelperReady() {
    // Later ready events change nothing, because counting starts once.
    if (!std::exchange(_isCounting, true)) {
        startCounting();
    }
}

bool GameHelperTasks::checkTask(const std::string& key) {
    // Once the end of the game has begun, chips no longer charge a helper.
    if (context().level().endGameInitialized) {
        _isComplete = true;
        return false;
    }
    const TaskConditions counted = countDown(key);
    for (const TaskConditionModel* condition : counted) {
        context().bus().dispatch(GameEvents::GAME_HELPER_TARGET_COLLECTED, Value::map({{"id", condition->id()}}));
    }
    return !counted.empty();
}

void GameHelperTasks::dispatchCollectElement(TaskConditionModel* condition) {
    // The reminder starts only with a full charge; a partial one is just reported.
    if (condition->count() <= 0) {
        restartReminder(condition->id());
    }
    report(condition);
}

void GameHelperTasks::restartReminder(int helperId) {
    const Ref<TaskConditionModel> task = defaultTaskOf(helperId);
    // Half of the default count, rounded down: 15 gives 7. A helper without a default task gets 0,
    // so the next chip of its colour brings the reminder.
    _afterCollectedTask[helperId] = task ? task->count() / 2 : 0;
}

void GameHelperTasks::onBallBlowing(const Chip& ball) {
    const int helperId = getHelperIdByConditionKey(ChipTypes::getSimpleBallConditionType(ball.colorId));
    const auto reminder = _afterCollectedTask.find(helperId);
    if (reminder == _afterCollectedTask.end()) {
        return;
    }
    // From 7, six chips bring the number to 1 and the seventh asks for the animation. The number
    // then stays at 1, so further chips ask again until HELPER_READY_ANIMATION_DONE restarts it.
    if (reminder->second > 1) {
        --reminder->second;
    } else {
        context().bus().dispatch(GameEvents::HELPER_READY_ANIMATION, helperId);
    }
}

void GameHelperTasks::onHelperActionFinish(const Value& action) {
    if (action["id"].isNull()) {
        return;
    }
    const int helperId = action["id"].toInt();
    const Ref<TaskConditionModel> task = defaultTaskOf(helperId);
    for (TaskConditionModel* condition : TaskConditions(_taskConditions)) {
        if (condition->id() != helperId) {
            continue;
        }
        if (task) {
            // The default task may name another colour than the level's block did, so the key
            // changes along with the count.
            condition->setConditionKey(task->conditionKey());
            condition->setCount(task->count());
        }
        report(condition);
    }
    // The helper is no longer charged, so its colour stops counting towards a reminder.
    _afterCollectedTask.erase(helperId);
    _isComplete = false;
}

void GameHelperTasks::onHelperUnlocked(const Value& helper) {
    const Ref<TaskConditionModel> condition = defaultTaskOf(helper["id"].toInt());
    if (!condition) {
        return;
    }
    _taskConditions.push_back(condition);
    // Reported twice: first with its full count, then as met. Only the second report starts the
    // reminder, so the unlocked helper can strike at once.
    dispatchCollectElement(condition);
    condition->fulfil();
    dispatchCollectElement(condition);
    onHelperActivated(condition->id());
}

} // namespace skyrowan
