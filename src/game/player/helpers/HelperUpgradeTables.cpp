/*
 * Answers questions about item levels, skill levels and prices by scanning a helper's steps in the
 * shared wrapper. Nothing is cached here, so an answer reflects the tables as `updateConfig` last
 * left them. Item level 0, the state of a helper just owned, normally has no step of its own,
 * which is why the counts for skill level 1 add one.
 */
#include "game/player/helpers/HelperUpgradeTables.h"

#include "foundation/config/Config.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

const GameHelpersUpgradeConfigWrapper& tables() {
    return context().one<GameHelpersUpgradeConfigWrapper>();
}

// Copies the list of references, not the steps, and turns an unknown helper into an empty list so
// that callers need no null check.
std::vector<Ref<GameHelperUpgradeItemConfig>> stepsOf(int helperId) {
    const auto table = tables().getHelperUpgradesConfig(helperId);
    return table ? table->itemUpgrades : std::vector<Ref<GameHelperUpgradeItemConfig>>();
}

} // namespace

void HelperUpgradeTables::updateConfig(const Value& meta) {
    context().one<GameHelpersUpgradeConfigWrapper>().update(meta);
}

Value HelperUpgradeTables::generateGameHelperConfig() {
    return Config::getGameSettingsConfig("GameHelpersUpgrades");
}

int HelperUpgradeTables::getMaxHelperItemLevel(int helperId) {
    int highest = 0;
    for (const auto& step : stepsOf(helperId)) {
        highest = std::max(highest, step->itemLevel);
    }
    return highest;
}

int HelperUpgradeTables::getMaxHelperLevel(int helperId) {
    // The local list holds its references while the raw pointer below points into it.
    const auto steps = stepsOf(helperId);
    const GameHelperUpgradeItemConfig* highest = nullptr;
    for (const auto& step : steps) {
        if (!highest || step->itemLevel > highest->itemLevel) {
            highest = step.get();
        }
    }
    return highest ? highest->petLevel : -1;
}

int HelperUpgradeTables::getHelperLevelByItemLevel(int helperId, int itemLevel) {
    const auto step = tables().getHelperUpgradeItemConfig(helperId, itemLevel);
    return step ? step->petLevel : -1;
}

// With a highest level of 10 and a current level of 4, targets 5 to 10 pass. A current level of
// -1, the answer for a helper not owned, lets 0 pass too.
bool HelperUpgradeTables::isTargetHelperItemLevelAccessible(int helperId, int currentItemLevel, int targetItemLevel) {
    return targetItemLevel >= 0 && targetItemLevel > currentItemLevel &&
           targetItemLevel <= getMaxHelperItemLevel(helperId);
}

double HelperUpgradeTables::getHelperUpgradePriceSC(int helperId, int currentItemLevel, int targetItemLevel) {
    const auto steps = stepsOf(helperId);
    if (steps.empty() || !isTargetHelperItemLevelAccessible(helperId, currentItemLevel, targetItemLevel)) {
        return -1;
    }
    double price = 0;
    // Tells a range without any step from one whose steps are free: the first gives -1, the second
    // 0.
    bool anyStep = false;
    for (const auto& step : steps) {
        if (step->itemLevel > currentItemLevel && step->itemLevel <= targetItemLevel) {
            price += step->softCurrencyPrice;
            anyStep = true;
        }
    }
    return anyStep ? price : -1;
}

// If item levels 1 and 2 have skill 1, and 3 to 5 have skill 2, skill 1 counts 1 + 2 = 3 and skill
// 2 counts 3.
int HelperUpgradeTables::getItemPerPetLevelAmount(int helperId, int skillLevel) {
    int amount = skillLevel == 1 ? 1 : 0;
    for (const auto& step : stepsOf(helperId)) {
        amount += step->petLevel == skillLevel ? 1 : 0;
    }
    return amount;
}

// Counts the earlier steps of the same skill level, so the first step of a higher skill level is
// at position 0. With the table above, item level 4 gives 1, while item level 2 gives 1 + 1 = 2,
// as level 0 takes the first place.
int HelperUpgradeTables::getItemLevelInsideHelpersLevel(int helperId, int itemLevel) {
    const auto own = tables().getHelperUpgradeItemConfig(helperId, itemLevel);
    if (!own) {
        return 0;
    }
    int position = own->petLevel == 1 ? 1 : 0;
    for (const auto& step : stepsOf(helperId)) {
        position += step->petLevel == own->petLevel && step->itemLevel < itemLevel ? 1 : 0;
    }
    return position;
}

int HelperUpgradeTables::getHelperIdToUnlockAfterLevelWin(int levelId) {
    const auto table = tables().getHelperToUnlockAfterLevelWin(levelId);
    return table ? GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(table->helperExtendedId) : -1;
}

double HelperUpgradeTables::getHelperUnlockPriceSC(int helperId) {
    const auto table = tables().getHelperUpgradesConfig(helperId);
    // A negative price is raised to 0, which is also the answer for an unknown helper.
    return table ? std::max(0.0, table->unlockPriceSC) : 0;
}

} // namespace skyrowan
