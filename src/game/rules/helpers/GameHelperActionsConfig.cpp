/*
 * Describes the helper action settings as records and answers lookups by helper id, skill level
 * and number of moves. Finding what a helper does takes two steps, first the helper by id and then
 * its entry by skill level, and both search backwards, so a later entry replaces an earlier one
 * whole instead of merging with it. Default tasks stay raw values until they are first asked for;
 * the built map is then kept, so the helper list has to be complete before that call.
 */
#include "game/rules/helpers/GameHelperActionsConfig.h"

#include <ranges>

namespace skyrowan {
namespace {

/// The last entry whose key matches: later entries of a list override earlier ones.
template <class Entry, class Key>
Ref<Entry> lastWith(const std::vector<Ref<Entry>>& entries, Key key, int wanted) {
    // The key is a pointer to a member, so one search serves both ids and skill levels. With
    // entries for levels 1, 2 and 2, asking for 2 gives the third entry and asking for 3 gives
    // null.
    for (const Ref<Entry>& entry : std::views::reverse(entries)) {
        if (entry && (*entry).*key == wanted) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

void GameHelperTask::describe(Members<GameHelperTask>& members) {
    members.field("conditionKey", &GameHelperTask::conditionKey);
    members.field("count", &GameHelperTask::count);
}

void GameHelperActionPropertyConfig::describe(Members<GameHelperActionPropertyConfig>& members) {
    members.field("helperLevel", &GameHelperActionPropertyConfig::helperLevel);
    members.field("countOfCreating", &GameHelperActionPropertyConfig::countOfCreating);
    members.field("countOfCreatingVariance", &GameHelperActionPropertyConfig::countOfCreatingVariance);
    members.field("conditionsDiscount", &GameHelperActionPropertyConfig::conditionsDiscount);
    members.field("targetDiscount", &GameHelperActionPropertyConfig::targetDiscount);
    members.field("needReplaceChip", &GameHelperActionPropertyConfig::needReplaceChip);
    members.field("needActivateAfterCreating", &GameHelperActionPropertyConfig::needActivateAfterCreating);
    members.field("needDestroyBlockers", &GameHelperActionPropertyConfig::needDestroyBlockers);
    members.field("onlySimpleBalls", &GameHelperActionPropertyConfig::onlySimpleBalls);
    members.field("chipTypes", &GameHelperActionPropertyConfig::chipTypes);
}

void GameHelpersActionsByHelperConfig::describe(Members<GameHelpersActionsByHelperConfig>& members) {
    members.field("id", &GameHelpersActionsByHelperConfig::id);
    members.field("unlockLul", &GameHelpersActionsByHelperConfig::unlockLul);
    // Kept as a raw Value here; defaultTasks() turns it into a GameHelperTask, and only if it is a
    // map.
    members.field("defaultHelperTask", &GameHelpersActionsByHelperConfig::defaultHelperTask);
    members.field("actionsByHelperLevel", &GameHelpersActionsByHelperConfig::actionsByHelperLevel);
}

Ref<GameHelperActionPropertyConfig> GameHelpersActionsByHelperConfig::getActionConfigByHelperLevel(int level) const {
    return lastWith(actionsByHelperLevel, &GameHelperActionPropertyConfig::helperLevel, level);
}

void LevelMovesDecreaseConfig::describe(Members<LevelMovesDecreaseConfig>& members) {
    members.field("min", &LevelMovesDecreaseConfig::min);
    members.field("count", &LevelMovesDecreaseConfig::count);
}

void GameHelperActionsConfig::describe(Members<GameHelperActionsConfig>& members) {
    members.field("enableHelperIds", &GameHelperActionsConfig::enableHelperIds);
    members.field("unlockBuyingLul", &GameHelperActionsConfig::unlockBuyingLul);
    members.field("actionsByHelper", &GameHelperActionsConfig::actionsByHelper);
    members.field("helperLevelMovesDecrease", &GameHelperActionsConfig::helperLevelMovesDecrease);
}

Ref<GameHelpersActionsByHelperConfig> GameHelperActionsConfig::getActionsConfigByHelperId(int id) const {
    // An entry whose id was never set holds -1, so without this check a search for "no helper"
    // could match it.
    return id < 0 ? nullptr : lastWith(actionsByHelper, &GameHelpersActionsByHelperConfig::id, id);
}

Ref<GameHelperActionPropertyConfig>
GameHelperActionsConfig::getHelperActionPropertyConfigByParams(int helperId, int helperLevel) const {
    const auto helper = getActionsConfigByHelperId(helperId);
    // Null means either an unknown helper or a known one without this skill level; the caller
    // can't tell which.
    return helper ? helper->getActionConfigByHelperLevel(helperLevel) : nullptr;
}

int GameHelperActionsConfig::getUnlockLulById(int id) const {
    // Runs forwards, unlike the searches above, so for a repeated id the unlock value and the
    // skills can come from different entries.
    for (const auto& helper : actionsByHelper) {
        if (helper && helper->id == id) {
            return helper->unlockLul;
        }
    }
    return -1;
}

int GameHelperActionsConfig::getMovesDecreaseByLevelMoves(int levelMoves) const {
    // The first match from the end wins, so entries need to stand in ascending order of min. With
    // min 10, count 1 before min 20, count 2, a level of 25 moves gives 2, one of 20 gives 1
    // because the comparison is strict, and one of 10 gives 0.
    for (const auto& decrease : std::views::reverse(helperLevelMovesDecrease)) {
        if (decrease && decrease->min < levelMoves) {
            return decrease->count;
        }
    }
    return 0;
}

const std::map<int, Ref<GameHelperTask>>& GameHelperActionsConfig::defaultTasks() {
    if (!_defaultTasks) {
        // Made before the loop, so that even an empty result counts as built and the list isn't
        // searched again.
        _defaultTasks.emplace();
        for (const auto& helper : actionsByHelper) {
            // Helpers without a task map get no key at all, so a missing id is normal. For a
            // repeated id the last entry that has a task map wins.
            if (helper && helper->defaultHelperTask.isMap()) {
                (*_defaultTasks)[helper->id] = make<GameHelperTask>(helper->defaultHelperTask);
            }
        }
    }
    return *_defaultTasks;
}

} // namespace skyrowan
