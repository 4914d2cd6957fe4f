/*
 * Counts blown chips by colour. The colour number becomes a key such as "b3", which selects the
 * conditions to count down when the chip blows, and those to report when the flying one arrives.
 */
#include "game/rules/goals/tasks/CollectElementsTaskMobile.h"

#include "game/board/Chip.h"
#include "game/player/levels/LevelConditions.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

TaskConditions CollectElementsTaskMobile::getConditions(const Value& counts) {
    return LevelConditions::collectChips(counts);
}

std::string CollectElementsTaskMobile::getTypeByColor(int color) {
    return "b" + std::to_string(color);
}

// Reverses `getTypeByColor`: "b4" loses its first 'b' and gives 4. A key without the letter is
// parsed whole, so "4" gives 4 as well.
int CollectElementsTaskMobile::getColorByType(std::string_view key) {
    std::string digits(key);
    if (const std::size_t prefix = digits.find('b'); prefix != std::string::npos) {
        digits.erase(prefix, 1);
    }
    return toInt32(parseNumber(digits));
}

void CollectElementsTaskMobile::init() {
    // The conditions are set before listening starts, so that the first blown chip finds something
    // to count against.
    setStartConditions();
    startCounting();
    listen(GameEvents::TASK_GUARANTED_COMPLETE, callback(this, &CollectElementsTaskMobile::completeTask));
}

void CollectElementsTaskMobile::setStartConditions() {
    _taskConditions = getConditions(context().flags().currentLevel->collectModeConditions());
}

void CollectElementsTaskMobile::startCounting() {
    listen(GameEvents::BALL_BLOWED_TASK, callback(this, &CollectElementsTaskMobile::onBallBlow));
    listen(GameEvents::FLYING_BLOWED, callback(this, &CollectElementsTaskMobile::onFlyingBlow));
}

void CollectElementsTaskMobile::onBallBlow(const Chip& ball) {
    checkTask(getTypeByColor(ball.colorId));
}

bool CollectElementsTaskMobile::checkTask(const std::string& key) {
    // An empty result means that no condition took the chip; completion is checked either way.
    const bool hasCounted = !countDown(key).empty();
    completeIfAllMet();
    return hasCounted;
}

void CollectElementsTaskMobile::onFlyingBlow(int color) {
    for (TaskConditionModel* condition : getConditionsByType(getTypeByColor(color))) {
        dispatchCollectElement(condition);
    }
}

} // namespace skyrowan
