/*
 * Builds the events that tell of moments of play, each a name with a map of data. Listeners find
 * the data by string keys, so a key changed here must change wherever it is read.
 */
#include "game/field/match/GameActionEvent.h"

#include "game/board/Chip.h"

namespace skyrowan {

GameActionEvent GameActionEvent::createLevelStartEvent() {
    return GameActionEvent(LEVEL_START);
}

GameActionEvent GameActionEvent::createLevelEndEvent(bool loseGame) {
    // The outcome is told by the event's name alone; the data stays an empty map.
    return GameActionEvent(loseGame ? LEVEL_LOSE : LEVEL_WIN);
}

GameActionEvent GameActionEvent::createAllTasksCompleteEvent() {
    return GameActionEvent(ALL_TASKS_COMPLETE);
}

GameActionEvent GameActionEvent::createBoosterEvent(Object* booster, std::string_view action) {
    return GameActionEvent(BOOSTER, Value::map({{"booster", booster}, {"action", action}}));
}

GameActionEvent GameActionEvent::createMoveEndEvent(int matchesCount, int automatchesCount) {
    // Both counts are put in even when they are zero, so a reader finds both keys.
    return GameActionEvent(MOVE_END,
                           Value::map({{"matchesCount", matchesCount}, {"automatchesCount", automatchesCount}}));
}

GameActionEvent GameActionEvent::createComboChipEvent(const Chip& chip, bool fromSwap) {
    return GameActionEvent(CREATE_COMBO, Value::map({{"chip", chip.toValue()}, {"fromSwap", fromSwap}}));
}

GameActionEvent GameActionEvent::createBlowChipEvent(const Chip& chip) {
    return GameActionEvent(BLOW, Value::map({{"chip", chip.toValue()}}));
}

GameActionEvent GameActionEvent::createBlowCombinationEvent(const Lines& chips) {
    // The lines go in whole, as nested vectors, where the events for single chips put in `toValue`
    // records.
    return GameActionEvent(BLOW_COMBINATION, Value::map({{"chips", chips}}));
}

GameActionEvent GameActionEvent::createSwapBallsEvent(const Chip& ball1, const Chip& ball2) {
    return GameActionEvent(SWAP, Value::map({{"ball1", ball1.toValue()}, {"ball2", ball2.toValue()}}));
}

GameActionEvent GameActionEvent::createMatchEvent(int combinationsCount) {
    return GameActionEvent(MATCH, Value::map({{"combinationsCount", combinationsCount}}));
}

GameActionEvent GameActionEvent::createAutomatchEvent(int combinationsCount) {
    // The same key as in `createMatchEvent`, so only the name tells the two events apart.
    return GameActionEvent(AUTOMATCH, Value::map({{"combinationsCount", combinationsCount}}));
}

} // namespace skyrowan
