/*
 * Turns newly created simple chips into drop chips when the level calls for them, and counts them
 * off as they are collected. `_dropChipsOnField` links the two halves: the starting board and
 * creation events fill it, while collection, the check at the end of a move and the end of the
 * goal empty it. Together with `_movesLeft` and the conditions, it decides whether the next chip
 * from a creation cell is converted.
 */
#include "game/rules/goals/tasks/CollectIngradientTaskMobile.h"

#include "game/field/chips/BallIngradientMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/LevelConditions.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {

TaskConditions CollectIngradientTaskMobile::getConditions(const Value& dropList) {
    return LevelConditions::ingredients(dropList);
}

std::string_view CollectIngradientTaskMobile::taskChipType() const {
    return ChipTypes::INGRADIENT;
}

std::string_view CollectIngradientTaskMobile::settingsKey() const {
    return GameConfig::MAP_DROP_ELEMENT;
}

void CollectIngradientTaskMobile::init() {
    initConfigProperty();
    // Chips already on the board are registered before any event is heard, so they count towards
    // the limit from the first creation on.
    checkPresetedIngradients();
    initTaskConditional();
    addListeners();
}

void CollectIngradientTaskMobile::disable() {
    _dropChipsOnField.clear();
    CountingTask::disable();
}

void CollectIngradientTaskMobile::initConfigProperty() {
    const LevelInfo& level = *context().flags().currentLevel;
    // Without blocker settings, the limit, the interval and the remembered move count keep the
    // values they had.
    if (level.blockerSettings().isNull()) {
        return;
    }
    const Value settings = level.getSettingsForBlocker(settingsKey());
    _maxCounts = settings["max"].toInt();
    _movesToCreateDropChip = settings["spawn"].toInt();
    // The first interval runs in full: with a `spawn` of 3, three counted swaps bring this to 0
    // and make a chip due.
    _movesLeft = _movesToCreateDropChip;
    _currentMoves = Main::userModel()->moves();
}

void CollectIngradientTaskMobile::checkPresetedIngradients() {
    _dropChipsOnField.clear();
    if (const FieldMobile* field = context().level().field) {
        for (const GridPoint cell : field->balls.points()) {
            if (BallMobile* ball = field->balls[cell]) {
                onDropChipCreated(*ball);
            }
        }
    }
}

void CollectIngradientTaskMobile::initTaskConditional() {
    _taskConditions = getConditions(context().flags().currentLevel->ingradients());
}

void CollectIngradientTaskMobile::addListeners() {
    using Self = CollectIngradientTaskMobile;
    listen(GameEvents::BALL_SWAPPED, callback(this, &Self::onBallSwapped));
    listen(GameEvents::MOVE_END, callback(this, &Self::checkCollectItems));
    listen(GameEvents::BALL_CREATED_1, callback(this, &Self::onBallCreated));
    listen(GameEvents::DROP_CHIP_COLLECTED, callback(this, &Self::onDropChipCollected));
    listen(GameEvents::DROP_CHIP_CREATED, callback(this, &Self::onDropChipCreated));
    listen(GameEvents::FLYING_BLOCKER_BLOWED, callback(this, &Self::onFlyingBlow));
    listen(GameEvents::TASK_GUARANTED_COMPLETE, callback(this, &Self::completeTask));
}

bool CollectIngradientTaskMobile::hasDropChipsToRemove() {
    // One chip on a removal cell is enough. Items that are not a `BallIngradientMobile` are passed
    // over.
    return std::ranges::any_of(_dropChipsOnField, [](GameChip* chip) {
        auto* item = as<BallIngradientMobile>(chip);
        return item && item->isOnRemoveCell();
    });
}

int CollectIngradientTaskMobile::countOnField(int id) const {
    const auto hasId = [id](const GameChip* item) { return item->id() == id; };
    return static_cast<int>(std::ranges::count_if(_dropChipsOnField, hasId));
}

void CollectIngradientTaskMobile::onBallSwapped() {
    const int moves = Main::userModel()->moves();
    // Stores the new move count and compares the old one with it. A swap that left the count
    // unchanged does not shorten the interval; a change from 20 to 19 takes one off, and so does a
    // larger jump.
    if (std::exchange(_currentMoves, moves) != moves) {
        --_movesLeft;
    }
}

void CollectIngradientTaskMobile::onBallCreated(const Value& spawn) {
    const auto* cell = spawn["cell"].toObject<CreationCellMobile>();
    Chip* placeholder = cell ? cell->lastChipCreated().get() : nullptr;
    // Only a chip that is still simple, in a creation cell of the drop kind, may be converted. The
    // null test must stay first, since a missing cell also yields a null placeholder and `cell` is
    // read right after it.
    if (!placeholder || cell->cellType() != GameConfig::CELL_CREATIVE_DROP || placeholder->type != ChipTypes::SIMPLE) {
        FieldMobile::log("CollectIngradientTaskMobile - onBallCreated | can't create ingradient");
        return;
    }
    createDropChip(*placeholder);
}

void CollectIngradientTaskMobile::createDropChip(Chip& placeholder) {
    if (_taskConditions.empty()) {
        FieldMobile::log("CollectIngradientTaskMobile - createIngradient | invalid ingradients conditions");
    } else if (const std::optional<int> id = chooseDropChip()) {
        // The chip is converted in place; its kind is the number in the chosen condition's key.
        placeholder.colorId = *id;
        placeholder.setType(taskChipType());
        // The interval restarts only after a conversion. If no kind could be chosen, `_movesLeft`
        // stays as it is, and the next creation tries again.
        _movesLeft = _movesToCreateDropChip;
    }
}

std::optional<int> CollectIngradientTaskMobile::chooseDropChip() const {
    // A count of 0 makes a chip due at once, without waiting for the interval. The limit below
    // still applies, so a `_maxCounts` of 0 prevents any creation.
    const bool isDue = countOnField() == 0 || _movesLeft <= 0;
    if (!isDue || countOnField() >= _maxCounts) {
        return std::nullopt;
    }
    for (const TaskConditionModel* condition : _taskConditions) {
        const int kind = toInt32(parseNumber(condition->conditionKey()));
        // The first condition in list order that needs more than the board holds wins. A count of
        // 2 with 2 of that kind on the field is skipped, while a count of 3 with 2 there is
        // chosen.
        if (condition->count() > countOnField(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

void CollectIngradientTaskMobile::onDropChipCreated(GameChip& item) {
    // Other types are ignored, which is why `checkPresetedIngradients` can pass in each ball it
    // finds.
    if (item.type() == taskChipType()) {
        _dropChipsOnField.emplace_back(&item);
    }
}

void CollectIngradientTaskMobile::onDropChipCollected(GameChip& item) {
    if (item.type() == taskChipType()) {
        // Counting down and removing belong together, because `chooseDropChip` weighs one number
        // against the other. A collected chip left in the list would still pass for one on the
        // field and hold back its successor.
        countCollected(item);
        completeIfAllMet();
        removeIngradient(item);
    }
}

void CollectIngradientTaskMobile::removeIngradient(const GameChip& item) {
    std::erase(_dropChipsOnField, &item);
}

void CollectIngradientTaskMobile::countCollected(const GameChip& item) {
    countDown(std::to_string(item.id()));
}

void CollectIngradientTaskMobile::onFlyingBlow(const Value& arrival) {
    // Arrival only reports the condition; the count already went down on collection.
    dispatchCollectDropChip(arrival["type"].toString());
}

void CollectIngradientTaskMobile::dispatchCollectDropChip(const std::string& key) {
    report(getConditionByType(key));
}

/// Those whose cell now holds another chip have left the field.
void CollectIngradientTaskMobile::removeLockedIngradients() {
    std::erase_if(_dropChipsOnField, [](const GameChip* item) {
        const BallMobile* occupant = context().level().field->balls[item->position()];
        // An empty cell is no proof that the item has left, so such an item stays in the list.
        return occupant && occupant != item;
    });
}

void CollectIngradientTaskMobile::checkCollectItems() {
    // Stale entries go first, whether or not there are conditions to check.
    removeLockedIngradients();
    if (!_taskConditions.empty()) {
        completeIfAllMet();
    }
}

void CollectIngradientTaskMobile::completeTask() {
    // As in `disable`, the list is emptied before the base class ends the goal, so it no longer
    // refers to chips on the board.
    _dropChipsOnField.clear();
    CountingTask::completeTask();
}

} // namespace skyrowan
