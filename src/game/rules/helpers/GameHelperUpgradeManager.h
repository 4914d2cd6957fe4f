#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// Answers the upgrade tables' questions, buys upgrades with the soft currency, and unlocks helpers on a first win.
class GameHelperUpgradeManager {
public:
    using Done = Callback<bool>;

    static GameHelperUpgradeManager& instance();

    void updateConfig(const Value& meta);
    /// The game settings' entry "GameHelpersUpgrades".
    Value generateGameHelperConfig() const;

    /// 0 without steps.
    int getMaxHelperItemLevel(int helperId) const;
    /// The skill level at the highest item level; -1 without steps.
    int getMaxHelperLevel(int helperId) const;
    int getHelperLevelByItemLevel(int helperId, int itemLevel) const;
    bool isTargetHelperItemLevelAccessible(int helperId, int currentItemLevel, int targetItemLevel) const;
    /// The steps' prices above the current item level up to the target; -1 when the target cannot be reached.
    double getHelperUpgradePriceSC(int helperId, int currentItemLevel, int targetItemLevel) const;
    int getItemPerPetLevelAmount(int helperId, int skillLevel) const;
    int getItemLevelInsideHelpersLevel(int helperId, int itemLevel) const;
    int getHelperIdToUnlockAfterLevelWin(int levelId) const;
    double getHelperUnlockPriceSC(int helperId) const;

    void unlockHelper(int helperId);
    void upgradeHelperItemOnce(int helperId, Done done);
    void upgradeHelperItemToLvlUp(int helperId, Done done);
    /// After a first win with stars: a regular level that is a helper's unlock level makes it owned.
    void onNewLevelWin(int levelId, const std::string& realm);

private:
    GameHelperUpgradeManager();

    void upgradeHelperItemTo(int helperId, int targetItemLevel, Done done);
    void ugradeHelper(int helperId, int targetItemLevel, double price, Done done);
};

} // namespace skyrowan
