/*
 * Keeps the owned helpers in one list, which `update` replaces as a whole and `addUserHelper`
 * extends one by one. The lookups search that list from the front and hand out the held record
 * itself, not a copy. Questions of price join a helper's item level with its upgrade table,
 * fetched anew through the context, and set the result against the soft currency of the user
 * model.
 */
#include "game/player/helpers/GameHelpersManager.h"

#include "engine/core/Error.h"
#include "game/player/AppUserModel.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/player/helpers/HelperUpgradeTables.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <cmath>

namespace skyrowan {
namespace {

const GameHelpersUpgradeConfigWrapper& tables() {
    return context().one<GameHelpersUpgradeConfigWrapper>();
}

// The map key gives both ids: "p3" becomes extended id "p3" and id 3. A missing "b" or "l" leaves
// the defaults of a helper just owned, item level 0 and skill level 1.
Ref<GameHelperData> recordOf(const std::string& key, const Value& entry) {
    const auto helper = make<GameHelperData>();
    helper->extendedId = key;
    helper->id = GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(key);
    if (entry.has("b")) {
        helper->itemLevel = entry["b"].toInt();
    }
    if (entry.has("l")) {
        helper->helperSkillLevel = entry["l"].toInt();
    }
    return helper;
}

} // namespace

void GameHelpersManager::construct() {
    EventDispatcher::construct();
}

void GameHelpersManager::update(const Value& data) {
    if (data.isNull()) {
        return;
    }
    // The list is emptied first, so a helper that the new data leaves out is no longer owned. A
    // lone null was turned away above and cannot wipe the list, whereas an empty list does.
    _userHelpers.clear();
    if (data.isList()) {
        for (const Value& item : data.items()) {
            const auto record = item.toObject<GameHelperData>();
            if (record || item.isMap()) {
                _userHelpers.push_back(record ? Ref<GameHelperData>(record) : make<GameHelperData>(item));
            }
        }
    } else {
        for (const auto& [key, entry] : data.members()) {
            if (entry.isMap()) {
                _userHelpers.push_back(recordOf(key, entry));
            }
        }
    }
    // Sent once the list is complete, so listeners that read it back get the new helpers.
    // `addUserHelper` sends nothing.
    dispatch(UPDATE_HELPERS_DATA_COMPLETE);
}

void GameHelpersManager::addUserHelper(Ref<GameHelperData> helper) {
    if (helper && !getHelperById(helper->id)) {
        _userHelpers.push_back(std::move(helper));
    }
}

Ref<GameHelperData> GameHelpersManager::getHelperById(int helperId) const {
    for (const auto& helper : _userHelpers) {
        if (helper->id == helperId) {
            return helper;
        }
    }
    return nullptr;
}

Ref<GameHelperData> GameHelpersManager::getHelperByExtendedId(const std::string& extendedId) const {
    for (const auto& helper : _userHelpers) {
        if (helper->extendedId == extendedId) {
            return helper;
        }
    }
    return nullptr;
}

int GameHelpersManager::getHelperItemLevel(int helperId) const {
    const auto helper = getHelperById(helperId);
    return helper ? helper->itemLevel : -1;
}

int GameHelpersManager::getHelperLevel(int helperId) const {
    const auto helper = getHelperById(helperId);
    return helper ? helper->helperSkillLevel : -1;
}

// Compares ids rather than positions, because the list keeps the order of arrival: ids 2, 7 and 5
// give 7. Null when no helper is owned.
Ref<GameHelperData> GameHelpersManager::getLastUnlockedHelper() const {
    Ref<GameHelperData> last;
    for (const auto& helper : _userHelpers) {
        if (!last || helper->id > last->id) {
            last = helper;
        }
    }
    return last;
}

// Builds a record that stays outside the held list; the lookups do not find it unless it is added.
Ref<GameHelperData> GameHelpersManager::generateHelperData(int id, int itemLevel, int skillLevel) const {
    const auto helper = make<GameHelperData>();
    helper->id = id;
    helper->extendedId = GameHelpersUpgradeConfigWrapper::convertIdToExtendedId(id);
    helper->itemLevel = itemLevel;
    helper->helperSkillLevel = skillLevel;
    return helper;
}

bool GameHelpersManager::isHelperUpgradeAvailable(const GameHelperData* helper, bool useDisplayedBalance) const {
    if (!helper) {
        return false;
    }
    // An upgrade moves one item level at a time, so the step at exactly the next level must exist;
    // a gap in the table stops the helper there.
    const auto next = tables().getHelperUpgradeItemConfig(helper->id, helper->itemLevel + 1);
    if (!next || helper->itemLevel >= HelperUpgradeTables::getMaxHelperItemLevel(helper->id)) {
        return false;
    }
    const double balance =
        useDisplayedBalance ? Main::userModel()->softCurrencyToDisplay() : Main::userModel()->softCurrency();
    // Only whole units of currency count: a balance of 99.9 is cut to 99 and does not pay a price
    // of 100.
    return std::trunc(balance) >= next->softCurrencyPrice;
}

bool GameHelpersManager::isAnyUpgradeAvailable(bool useDisplayedBalance) const {
    for (const auto& helper : _userHelpers) {
        if (isHelperUpgradeAvailable(helper.get(), useDisplayedBalance)) {
            return true;
        }
    }
    return false;
}

double GameHelpersManager::remainingHelperUpgradeCost(const GameHelperData* helper, int targetItemLevel) const {
    const auto table = helper ? tables().getHelperUpgradesConfig(helper->id) : nullptr;
    if (!table || targetItemLevel <= helper->itemLevel) {
        return 0;
    }
    double cost = 0;
    for (const auto& step : table->itemUpgrades) {
        // The current level is already paid for and the target is included. With steps 1 to 4
        // priced 100, 120, 150 and 200, going from level 2 to 4 costs 150 + 200 = 350.
        if (step->itemLevel > helper->itemLevel && step->itemLevel <= targetItemLevel) {
            cost += step->softCurrencyPrice;
        }
    }
    return cost;
}

// Relies on the steps being sorted by item level, so that the first match is the cheapest entry
// into the next skill level. If item levels 1 and 2 have skill 1, and 3 and 4 have skill 2, a
// helper of skill 1 gets 3.
int GameHelpersManager::nextSkillItemLevel(const GameHelperData& helper) const {
    if (const auto table = tables().getHelperUpgradesConfig(helper.id)) {
        for (const auto& step : table->itemUpgrades) {
            if (step->petLevel == helper.helperSkillLevel + 1) {
                return step->itemLevel;
            }
        }
    }
    return -1;
}

// A result of 0 also stands for no helper and for no further skill level, so it does not by itself
// mean a free upgrade.
double GameHelpersManager::remainingHelperLvLUpCost(const GameHelperData* helper) const {
    const int target = helper ? nextSkillItemLevel(*helper) : -1;
    return target < 0 ? 0 : remainingHelperUpgradeCost(helper, target);
}

bool GameHelpersManager::isHelperLvlUpAvailable(const GameHelperData* helper) const {
    return helper && Main::userModel()->softCurrency() >= remainingHelperLvLUpCost(helper);
}

} // namespace skyrowan
