#pragma once

#include "game/rules/goals/tasks/CountingTask.h"

#include <optional>

namespace skyrowan {

class GameChip;
struct Chip;

/// The goal of bringing drop items down to the exits, which also lets new ones in at the top.
class CollectIngradientTaskMobile : public CountingTask {
public:
    /// Takes the level's list of `{count}`, one for each kind.
    static TaskConditions getConditions(const Value& dropList);

    void init() override;
    void disable() override;
    /// True when an item stands on an exit, which marks that item as removable.
    bool hasDropChipsToRemove();

protected:
    virtual std::string_view taskChipType() const;
    /// The key of the level's spawn settings.
    virtual std::string_view settingsKey() const;
    virtual void initTaskConditional();
    virtual void countCollected(const GameChip& item);
    /// The id of the item that may enter now, if any.
    virtual std::optional<int> chooseDropChip() const;
    void completeTask() override;

    int countOnField() const { return static_cast<int>(_dropChipsOnField.size()); }
    int countOnField(int id) const;

    /// Moves until the next item may enter.
    int _movesLeft = 0;
    int _maxCounts = 0;

private:
    void initConfigProperty();
    void checkPresetedIngradients();
    void addListeners();
    void onBallSwapped();
    void onBallCreated(const Value& spawn);
    void createDropChip(Chip& placeholder);
    void onDropChipCreated(GameChip& item);
    void onDropChipCollected(GameChip& item);
    void onFlyingBlow(const Value& arrival);
    void dispatchCollectDropChip(const std::string& key);
    void removeIngradient(const GameChip& item);
    void removeLockedIngradients();
    void checkCollectItems();

    std::vector<Ref<GameChip>> _dropChipsOnField;
    int _movesToCreateDropChip = 0;
    int _currentMoves = 0;
};

} // namespace skyrowan
