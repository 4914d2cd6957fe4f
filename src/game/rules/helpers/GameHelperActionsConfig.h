#pragma once

#include "foundation/records/Record.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

/// Collect `count` chips of the colour `conditionKey` to charge a helper.
class GameHelperTask : public Record<GameHelperTask> {
public:
    static void describe(Members<GameHelperTask>& members);

    std::string conditionKey;
    int count = 0;
};

/// What a helper's action does at one skill level.
class GameHelperActionPropertyConfig : public Record<GameHelperActionPropertyConfig> {
public:
    static void describe(Members<GameHelperActionPropertyConfig>& members);

    int helperLevel = -1;
    unsigned countOfCreating = 0;
    int countOfCreatingVariance = 0;
    unsigned conditionsDiscount = 0;
    int targetDiscount = -1;
    bool needReplaceChip = false;
    bool needActivateAfterCreating = true;
    bool needDestroyBlockers = true;
    bool onlySimpleBalls = false;
    std::vector<std::string> chipTypes;
};

/// One helper: where it unlocks, what charges it, and what it does at each skill level.
class GameHelpersActionsByHelperConfig : public Record<GameHelpersActionsByHelperConfig> {
public:
    static void describe(Members<GameHelpersActionsByHelperConfig>& members);

    /// The last entry of that level wins.
    Ref<GameHelperActionPropertyConfig> getActionConfigByHelperLevel(int level = 1) const;

    int id = -1;
    int unlockLul = -1;
    Value defaultHelperTask;
    std::vector<Ref<GameHelperActionPropertyConfig>> actionsByHelperLevel;
};

/// A level of more than `min` moves loses `count` of them for a helper above skill level 1.
class LevelMovesDecreaseConfig : public Record<LevelMovesDecreaseConfig> {
public:
    static void describe(Members<LevelMovesDecreaseConfig>& members);

    int min = 0;
    int count = 0;
};

/// The game settings' entry "GameHelperActions".
class GameHelperActionsConfig : public Record<GameHelperActionsConfig> {
public:
    static void describe(Members<GameHelperActionsConfig>& members);

    /// The last entry of that id wins; none for a negative id.
    Ref<GameHelpersActionsByHelperConfig> getActionsConfigByHelperId(int id) const;
    Ref<GameHelperActionPropertyConfig> getHelperActionPropertyConfigByParams(int helperId, int helperLevel) const;
    /// From the first entry of that id; -1 without one.
    int getUnlockLulById(int id) const;
    int getMovesDecreaseByLevelMoves(int levelMoves) const;
    /// Built on first use from the entries that have a default task.
    const std::map<int, Ref<GameHelperTask>>& defaultTasks();

    std::vector<int> enableHelperIds;
    int unlockBuyingLul = -1;
    std::vector<Ref<GameHelpersActionsByHelperConfig>> actionsByHelper;
    std::vector<Ref<LevelMovesDecreaseConfig>> helperLevelMovesDecrease;

private:
    std::optional<std::map<int, Ref<GameHelperTask>>> _defaultTasks;
};

} // namespace skyrowan
