#pragma once

#include "game/rules/goals/tasks/CollectElementsTaskMobile.h"

#include <map>

namespace skyrowan {

struct Chip;
class GameHelperActions;

/// The sub-goal that charges the level's helpers with chips of their colour; it never decides a win.
class GameHelperTasks : public CollectElementsTaskMobile {
public:
    /// Takes the level's helper block. Empty for a helper that the player has not unlocked.
    static TaskConditions getConditions(const Value& block);

    void construct();
    void init() override;
    void disable() override;

    bool isHelperTask(std::string_view key) const { return getConditionByType(key) != nullptr; }
    /// -1 for a key that charges none.
    int getHelperIdByConditionKey(std::string_view key) const;
    int helperLevel() const { return _helperLevel; }
    int currentCharge() const { return 0; }

    /// Counts a chip that met a helper who was charged already.
    void onMisschip(std::string_view /*key*/) { ++_misschipsCount; }
    int misschipsCount() const { return _misschipsCount; }
    void onHelperActivated(int /*id*/) { ++_activeHelpersCount; }
    int getActiveHelpersCount() const { return _activeHelpersCount; }

    /// Sets off the first charged helper, as a touch on its slot would; true when its strike was taken.
    bool strikeCharged();

protected:
    void setStartConditions() override;
    bool checkTask(const std::string& key) override;
    void dispatchCollectElement(TaskConditionModel* condition) override;
    void completeTask() override {}

private:
    void onHelperReady();
    void onBallBlowing(const Chip& ball);
    void restartReminder(int helperId);
    void onHelperActionFinish(const Value& action);
    void onHelperUnlocked(const Value& helper);

    Ref<GameHelperActions> _helperAction;
    /// By the id of a charged helper: the chips of its colour until it reminds the player of itself.
    std::map<int, int> _afterCollectedTask;
    int _helperLevel = -1;
    int _misschipsCount = 0;
    int _activeHelpersCount = 0;
    bool _isCounting = false;
};

} // namespace skyrowan
