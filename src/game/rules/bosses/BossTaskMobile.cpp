/*
 * Counts blown chips and blockers against the boss's life and announces the damage. init builds
 * the total from the level's own life and its condition counts, takes off any bought easing and
 * subscribes to the events. A blow lowers the life at once through hit, while the life shown to
 * listeners is sent later, when the flying chip or blocker lands. The share of damage lives in the
 * context rather than in the task, so it can be read without an instance.
 */
#include "game/rules/bosses/BossTaskMobile.h"

#include "game/board/Chip.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/bosses/BossActions.h"
#include "game/rules/goals/DestroyBlockersTaskMobile.h"
#include "game/rules/goals/tasks/CollectElementsTaskMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// How far the boss of the level in play is beaten.
struct BossRatio {
    double completeRatio = 0;
};

BossRatio& bossRatio() {
    return context().one<BossRatio>();
}

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

// Reads the level's map rather than the running count. A condition that was counted or eased down
// to 0 is therefore not countless, while one that began at 0 stays so after hits.
bool BossTaskMobile::isCountless(std::string_view key) {
    const Value count = context().flags().currentLevel->bossModeConditions()[key];
    return !count.isNull() && count.toNumber() == 0;
}

void BossTaskMobile::construct() {
    CountingTask::construct();
    sendLife(-1);
}

void BossTaskMobile::init() {
    const LevelInfo& level = *context().flags().currentLevel;
    std::uint32_t reduction = 0;
    Value easingMap;
    applyEasing(reduction, easingMap);
    _totalLife = toUint32(level.bossLife().valueOr(0).toNumber());
    _taskConditions.clear();
    // With a life of 10, counts of 20 and 5, and an easing of 3 plus 8 on the second count, that
    // count is cut to 0, not below. The total is 35, the reduction 3 + 5 = 8 and the current life
    // 27.
    for (const auto& [key, value] : level.bossModeConditions().members()) {
        const int count = value.toInt();
        const int left = easingMap.has(key) ? std::max(count - easingMap[key].toInt(), 0) : count;
        reduction += toUint32(count - left);
        _totalLife += toUint32(count);
        _taskConditions.push_back(make<TaskConditionModel>(TaskFlags::TASK_FLAG_BOSS_TASK, key, left));
    }
    // An easing that takes more than the whole life leaves none, rather than wrapping round.
    _currentLife = reduction >= _totalLife ? 0 : _totalLife - reduction;
    updateRatio();
    listen(GameEvents::BALL_BLOWED_TASK, callback(this, &BossTaskMobile::onBallBlow));
    _colorFlights.listen(bus(), GameEvents::FLYING_BLOWED, callback(this, &BossTaskMobile::onFlyingBlow));
    listen(GameEvents::BLOCKER_BLOWED_TASK, callback(this, &BossTaskMobile::onBlockerBlow));
    _blockerFlights.listen(bus(), GameEvents::FLYING_BLOCKER_BLOWED,
                           callback(this, &BossTaskMobile::onFlyingBlockerBlow));
    listen(GameEvents::TASK_GUARANTED_COMPLETE, callback(this, &BossTaskMobile::completeTask));
}

// The easing is looked up by the price paid, written as decimal text. Without a match both outputs
// keep the caller's values, meaning no reduction.
void BossTaskMobile::applyEasing(std::uint32_t& reduction, Value& easingMap) const {
    const int price = context().flags().levelEasingBoughtPrice;
    const Value& easings = context().flags().currentLevel->levelEasingData();
    if (price <= 0 || !easings.has(std::to_string(price))) {
        return;
    }
    const Value easing = easings[std::to_string(price)];
    reduction = toUint32(easing["B"].valueOr(0).toNumber());
    easingMap = easing["bM"];
}

void BossTaskMobile::disable() {
    CountingTask::disable();
    _blockerFlights.cancel();
    // The member is cleared before destroy runs, so code reached from there no longer finds the
    // actions.
    if (const auto actions = std::exchange(_bossActions, nullptr)) {
        actions->destroy();
    }
}

void BossTaskMobile::disableFly() {
    _colorFlights.cancel();
    _blockerFlights.cancel();
}

void BossTaskMobile::setBossModes(std::vector<unsigned> modes) {
    if (!modes.empty()) {
        _bossActions = make<BossActions>(std::move(modes));
    }
}

void BossTaskMobile::updateRatio() {
    // This branch also covers a boss with no life at all, 0 of 0, which counts as beaten.
    // Otherwise 27 left of 36 gives 0.25; the cast prevents an integer division.
    if (_currentLife == 0) {
        bossRatio().completeRatio = 1;
    } else {
        bossRatio().completeRatio = _totalLife > 0 ? 1 - static_cast<double>(_currentLife) / _totalLife : 0;
    }
}

void BossTaskMobile::hit(const std::string& key) {
    for (TaskConditionModel* condition : _taskConditions) {
        // A finished condition takes no more life unless it is countless. The break below limits a
        // blow to one point, even if two conditions share a key.
        if (condition->conditionKey() == key && (condition->count() > 0 || isCountless(key))) {
            _currentLife = _currentLife > 0 ? _currentLife - 1 : 0;
            condition->setCount(condition->count() - 1);
            updateRatio();
            // The ratio must be updated before this goes out, because BossSplashAnimation compares
            // the sent value with its marks.
            bus().dispatch(GameEvents::UPDATE_COMPLETE_RATIO,
                           Value::map({{"completeRatio", bossRatio().completeRatio}}));
            break;
        }
    }
    if (_currentLife == 0) {
        _isComplete = true;
        switchActionsOff();
        report(getConditionByType(key));
        sendLife(-1);
    }
}

void BossTaskMobile::onBallBlow(const Chip& ball) {
    hit(CollectElementsTaskMobile::getTypeByColor(ball.colorId));
}

void BossTaskMobile::onBlockerBlow(const Value& blow) {
    hit(DestroyBlockersTaskMobile::getConditionTypeByBlockerType(blow["type"].toString()));
}

void BossTaskMobile::onFlyingBlow(int color) {
    if (TaskConditionModel* condition = getConditionByType(CollectElementsTaskMobile::getTypeByColor(color))) {
        updateRatio();
        report(condition);
        // Sends the life as it stands now, which already includes chips that are blown but still
        // flying. A colour of -1 is sent where no chip colour applies.
        sendLife(color);
    }
}

void BossTaskMobile::onFlyingBlockerBlow(const Value& arrival) {
    updateRatio();
    report(getConditionByType(arrival["type"].toString()));
    sendLife(-1);
}

void BossTaskMobile::completeTask() {
    _isComplete = true;
    _currentLife = 0;
    // Loops over a copy, so a listener that changes the condition list during a report cannot
    // invalidate the iteration.
    for (TaskConditionModel* condition : TaskConditions(_taskConditions)) {
        condition->setCount(0);
        switchActionsOff();
        report(condition);
        sendLife(-1);
    }
    bus().dispatch(GameEvents::TASK_AUTO_COMPLETED);
}

void BossTaskMobile::switchActionsOff() {
    if (_bossActions) {
        _bossActions->setEnabled(false);
    }
}

void BossTaskMobile::sendLife(int color) const {
    bus().dispatch(GameEvents::BOSS_LIFE_CHANGE,
                   Value::map({{"current", _currentLife}, {"total", _totalLife}, {"color", color}}));
}

double BossTaskMobile::completeRatio() {
    return bossRatio().completeRatio;
}

} // namespace skyrowan
