/*
 * Counts broken glass against the level's target. Two events drive it: a blocker's blow lowers the
 * count, and the arrival of a flying one only reports the condition.
 */
#include "game/rules/goals/tasks/BlowGlassTaskMobile.h"

#include "game/player/levels/LevelConditions.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/DestroyBlockersTaskMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {
namespace {

constexpr std::string_view GLASS_KEY = LevelConditions::GLASS_KEY;

} // namespace

TaskConditions BlowGlassTaskMobile::getConditions(int glassCount) {
    return LevelConditions::glass(glassCount);
}

void BlowGlassTaskMobile::init() {
    _taskConditions = getConditions(context().flags().currentLevel->glassTurn());
    listen(GameEvents::BLOCKER_BLOWED_TASK, callback(this, &BlowGlassTaskMobile::onBlockerBlow));
    listen(GameEvents::FLYING_BLOCKER_BLOWED, callback(this, &BlowGlassTaskMobile::onFlyingBlow));
    listen(GameEvents::TASK_GUARANTED_COMPLETE, callback(this, &BlowGlassTaskMobile::completeTask));
}

void BlowGlassTaskMobile::onBlockerBlow(const Value& blow) {
    // This event names a blocker type, which has to be mapped to a condition key first; the
    // arrival's type is compared as it stands.
    if (DestroyBlockersTaskMobile::getConditionTypeByBlockerType(blow["type"].toString()) != GLASS_KEY) {
        return;
    }
    countDown(GLASS_KEY);
    completeIfAllMet();
    // Until the goal is complete, a blow is not reported here but by `onFlyingBlow` on arrival.
    if (_isComplete) {
        report(taskCondition());
    }
}

void BlowGlassTaskMobile::onFlyingBlow(const Value& arrival) {
    if (arrival["type"].toString() == GLASS_KEY) {
        report(taskCondition());
    }
}

} // namespace skyrowan
