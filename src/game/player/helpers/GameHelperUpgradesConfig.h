#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One step of a helper's upgrade table: the item level it reaches, its skill level and its price.
class GameHelperUpgradeItemConfig : public Record<GameHelperUpgradeItemConfig> {
public:
    static void describe(Members<GameHelperUpgradeItemConfig>& members) {
        members.field("itemLevel", &GameHelperUpgradeItemConfig::itemLevel);
        members.field("petLevel", &GameHelperUpgradeItemConfig::petLevel);
        members.field("softCurrencyPrice", &GameHelperUpgradeItemConfig::softCurrencyPrice);
    }

    int itemLevel = 0;
    int petLevel = 0;
    double softCurrencyPrice = 0;
};

/// The upgrade table of one helper.
class GameHelperUpgradesConfig : public Record<GameHelperUpgradesConfig> {
public:
    static void describe(Members<GameHelperUpgradesConfig>& members) {
        members.field("helperExtendedId", &GameHelperUpgradesConfig::helperExtendedId);
        members.field("alias", &GameHelperUpgradesConfig::alias);
        members.field("unlockLul", &GameHelperUpgradesConfig::unlockLul);
        members.field("unlockPriceSC", &GameHelperUpgradesConfig::unlockPriceSC);
        members.field("itemUpgrades", &GameHelperUpgradesConfig::itemUpgrades);
    }

    /// A null step is ignored.
    void addUpgradeItemConfig(Ref<GameHelperUpgradeItemConfig> step) {
        if (step) {
            itemUpgrades.push_back(std::move(step));
        }
    }
    /// By item level, ascending.
    void sortUpgrades();

    std::string helperExtendedId;
    std::string alias;
    int unlockLul = 0;
    double unlockPriceSC = 0;
    std::vector<Ref<GameHelperUpgradeItemConfig>> itemUpgrades;
};

} // namespace skyrowan
