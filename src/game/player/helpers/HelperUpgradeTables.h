#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Answers the questions that the helpers' upgrade tables settle: the steps of item levels, their skill levels and
/// prices, and the helper that a level's first win unlocks.
class HelperUpgradeTables {
public:
    static void updateConfig(const Value& meta);
    /// The game settings' entry "GameHelpersUpgrades".
    static Value generateGameHelperConfig();

    /// 0 without steps.
    static int getMaxHelperItemLevel(int helperId);
    /// The skill level at the highest item level; -1 without steps.
    static int getMaxHelperLevel(int helperId);
    static int getHelperLevelByItemLevel(int helperId, int itemLevel);
    static bool isTargetHelperItemLevelAccessible(int helperId, int currentItemLevel, int targetItemLevel);
    /// The steps' prices above the current item level up to the target; -1 when the target cannot be reached.
    static double getHelperUpgradePriceSC(int helperId, int currentItemLevel, int targetItemLevel);
    static int getItemPerPetLevelAmount(int helperId, int skillLevel);
    static int getItemLevelInsideHelpersLevel(int helperId, int itemLevel);
    static int getHelperIdToUnlockAfterLevelWin(int levelId);
    static double getHelperUnlockPriceSC(int helperId);
};

} // namespace skyrowan
