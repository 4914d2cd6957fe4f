/*
 * Adapts the collecting goal to numbered puzzle pieces, whose conditions list the piece ids still
 * wanted. A collected piece is struck from those lists, and chooseDropChip() offers the first
 * listed id that is not on the field.
 */
#include "game/rules/goals/tasks/DestroyBlockerInteractiveTask.h"

#include "game/field/chips/BallPuzzleDrop.h"
#include "game/field/model/ChipTypes.h"
#include "game/player/levels/LevelConditions.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

namespace skyrowan {

TaskConditions DestroyBlockerInteractiveTask::formatConditions(const Value& pieces) {
    return LevelConditions::puzzleDrops(pieces);
}

std::string_view DestroyBlockerInteractiveTask::taskChipType() const {
    return ChipTypes::PUZZLE_DROP;
}

std::string_view DestroyBlockerInteractiveTask::settingsKey() const {
    return GameConfig::MAP_BALL_PUZZLE_DROP;
}

void DestroyBlockerInteractiveTask::initTaskConditional() {
    _taskConditions = formatConditions(context().flags().currentLevel->lockerConditionsExt());
    if (!_taskConditions.empty()) {
        // The first condition's count becomes the piece total for BallPuzzleDrop; the check above
        // keeps front() off an empty list.
        BallPuzzleDrop::setComponentsCount(_taskConditions.front()->count());
    }
}

void DestroyBlockerInteractiveTask::countCollected(const GameChip& piece) {
    for (const auto& condition : _taskConditions) {
        std::erase(as<TaskConditionalInteractiveModel>(condition)->components(), piece.id());
    }
}

std::optional<int> DestroyBlockerInteractiveTask::chooseDropChip() const {
    const bool hasRoom = _maxCounts <= 0 || countOnField() < _maxCounts;
    // An empty field admits a piece at once. Otherwise _movesLeft must be below 0 and room must
    // remain: with _maxCounts 2 and one piece out, a second enters at _movesLeft -1. A _maxCounts
    // of 0 or less sets no limit.
    if (countOnField() > 0 && !(_movesLeft < 0 && hasRoom)) {
        return std::nullopt;
    }
    for (const auto& condition : _taskConditions) {
        for (const int id : as<TaskConditionalInteractiveModel>(condition)->components()) {
            if (countOnField(id) == 0) {
                return id;
            }
        }
    }
    return std::nullopt;
}

} // namespace skyrowan
