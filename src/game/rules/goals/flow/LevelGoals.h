#pragma once

#include "game/records/levels/TaskFlags.h"
#include "game/rules/goals/IGameTaskMobile.h"

#include <algorithm>
#include <string_view>

namespace skyrowan {

struct Chip;

/// The goals of the running level, and the questions that the field and the panels ask about them.
class LevelGoals : public TaskFlags {
public:
    using Goals = std::vector<Ref<IGameTaskMobile>>;

    // Level flags of 0 stand for those of the running level.
    static bool isGameTask(int flag, int levelFlags = 0);
    static bool isSoftCurrencyLevel(int levelFlags = 0) { return isGameTask(TASK_FLAG_GAME_SOFT_CURRENCY, levelFlags); }
    static bool isJigsawLevel(int levelFlags = 0) { return isGameTask(TASK_FLAG_JIGSAW, levelFlags); }
    /// Whether the level is the last that the player can play in that realm.
    static bool isLevelLul(int levelId, const std::string& realm);

    /// The score holds back a win only as the level's one goal.
    static bool isAllTasksCompleted();
    static bool isGameEnded();
    /// Whether the score goal is all that is left in the list.
    static bool isSimpleMode();
    /// From the last goal to the first.
    static TaskConditions getTasksConditions();
    /// Whether no unfinished goal counts the key. Asking about a charged helper's colour records a missed chip.
    static bool isConditionComplete(std::string_view key);
    /// Whether the chip's colour, or else its kind, still serves a goal.
    static bool checkComplete(const Chip& chip, bool isSimple);
    static bool hasIngradientsToRemove();
    template <class Goal>
    static bool hasNotCompletedTasks() {
        return std::ranges::any_of(openGoals(), [](const auto& goal) { return is<Goal>(goal) && !goal->isComplete(); });
    }

    // The helpers' sub-goal; without one the charge is -1 and the counts are 0.
    static bool isHelperTask(std::string_view key);
    static int getCurrentLevelHelperLifePercent();
    static int getMisschipsCount();
    static int getActiveHelpersCount();
    /// Once the moves are out a charged helper strikes before the level is judged; true when one does.
    static bool strikeChargedHelper();

    /// The level's goal of exactly that class, even after a play-on has dropped it; or none.
    template <class Goal>
    static Goal* goal() {
        return static_cast<Goal*>(findGoal(typeid(Goal)));
    }

    // For the flows of a level.
    /// A start drops all goals, a play-on only the finished ones.
    static void initGameTasks(int levelFlags, bool fromStart);
    static void buildGoals();
    static void disableAllTasks();
    static void dropGoals();

private:
    static const Goals& openGoals();
    static IGameTaskMobile* findGoal(const std::type_info& type);
};

} // namespace skyrowan
