#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// Puts the player into the group whose level files are played. A change that a purchase causes inside a level waits
/// until that level is won.
class LevelsComplexityGroupsManager {
public:
    static constexpr auto CONFIG_NAME = "levelsComplexityGroupsConditions";
    static constexpr auto DEFAULT_GROUP_NAME = "Default";

    LevelsComplexityGroupsManager() = delete;

    /// Chooses the group afresh, without reloading any levels.
    static void onStartGame();
    static void onPlayLevel(int levelId, std::string_view realm);
    static void onLevelWin(int levelId, std::string_view realm);
    static void onLevelLoose(int levelId, std::string_view realm);
    static void onPurchaseSuccess();

    static const std::string& currentComplexityGroup() { return _currentGroup; }
    /// What the rules gave at the last choice.
    static const std::string& precalculatedComplexityGroup() { return _precalculatedGroup; }
    static bool isDefaultGroup() { return _currentGroup == DEFAULT_GROUP_NAME; }
    /// What follows the names of the group's level files.
    static std::string currentGroupPrefix() { return isDefaultGroup() ? "" : _currentGroup; }

private:
    static constexpr int NO_LEVEL = -1;

    static std::string getCorrectGroup();
    static void updateCurrentComplexityGroup();

    static inline std::string _currentGroup = DEFAULT_GROUP_NAME;
    static inline std::string _precalculatedGroup = DEFAULT_GROUP_NAME;
    // Unique ids: of the level being played, and of the one whose win applies the change.
    static inline int _currentLevel = NO_LEVEL;
    static inline int _boundaryLevel = NO_LEVEL;
    static inline Value _rules;
};

} // namespace skyrowan
