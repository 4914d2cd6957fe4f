/*
 * Turns the configuration into one upgrade table for each helper and finds tables and steps in it.
 * `update` accepts ready tables or a map keyed by extended id, replaces the held set and leaves
 * each table's steps in ascending item level, an order that callers looking for a first match
 * depend on. The two static conversions link the numeric ids used in queries to the text keys
 * stored in the tables.
 */
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <charconv>

namespace skyrowan {

// Compares through the pointers without a check, which holds as long as steps enter by
// `addUpgradeItemConfig`, since it drops null ones. Steps of equal item level keep their order.
void GameHelperUpgradesConfig::sortUpgrades() {
    std::stable_sort(itemUpgrades.begin(), itemUpgrades.end(),
                     [](const auto& a, const auto& b) { return a->itemLevel < b->itemLevel; });
}

GameHelpersUpgradeConfigWrapper::GameHelpersUpgradeConfigWrapper() {}

int GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(const std::string& extendedId) {
    const auto at = extendedId.find(EXTENDED_ID_PART);
    if (at == std::string::npos) {
        return -1;
    }
    // Removes the first "p" wherever it stands, so "p12" leaves "12" and gives 12.
    std::string number = extendedId;
    number.erase(at, EXTENDED_ID_PART.size());
    return Value(number).toInt();
}

std::string GameHelpersUpgradeConfigWrapper::convertIdToExtendedId(int id) {
    return id < 0 ? std::string() : std::string(EXTENDED_ID_PART) + std::to_string(id);
}

void GameHelpersUpgradeConfigWrapper::update(const Value& meta) {
    if (meta.isNull()) {
        return;
    }
    if (meta.isList()) {
        _helpersUpgrades.clear();
        for (const Value& item : meta.items()) {
            const auto table = item.toObject<GameHelperUpgradesConfig>();
            _helpersUpgrades.push_back(table ? Ref<GameHelperUpgradesConfig>(table)
                                             : make<GameHelperUpgradesConfig>(item));
        }
    } else {
        // The parser reads the tables held now, so they must stay in place until it returns;
        // clearing them first, as the list branch does, would lose the inherited unlock values. A
        // helper whose key is absent from the new map is dropped.
        _helpersUpgrades = parseBackendLikeConfig(meta);
    }
    for (const auto& table : _helpersUpgrades) {
        table->sortUpgrades();
    }
}

std::vector<Ref<GameHelperUpgradesConfig>>
GameHelpersUpgradeConfigWrapper::parseBackendLikeConfig(const Value& config) const {
    std::vector<Ref<GameHelperUpgradesConfig>> tables;
    for (const auto& [key, entry] : config.members()) {
        const auto table = make<GameHelperUpgradesConfig>();
        table->helperExtendedId = key;
        // Carries over the unlock level and price, which the entry may omit; the members read
        // below then override them. Steps are not carried over, so an entry has to bring its full
        // set.
        if (const auto held = getHelperUpgradesConfig(convertExtendedIdToId(key))) {
            table->unlockLul = held->unlockLul;
            table->unlockPriceSC = held->unlockPriceSC;
        }
        for (const auto& [name, member] : entry.members()) {
            if (name == "unlockLul" || name == "lul") {
                table->unlockLul = member.toInt();
            } else if (name == "unlockPriceSC" || name == "soft") {
                table->unlockPriceSC = member.toInt();
            } else {
                // Any other member name is read as an item level. For example, "2": {"lvl": 1,
                // "soft": 150} becomes a step to item level 2 with skill level 1 and price 150.
                // Without "soft" the step costs 0.
                const auto step = make<GameHelperUpgradeItemConfig>();
                step->itemLevel = Value(name).toInt();
                step->petLevel = member["lvl"].toInt();
                step->softCurrencyPrice = member.has("soft") ? member["soft"].toNumber() : 0;
                table->addUpgradeItemConfig(step);
            }
        }
        table->sortUpgrades();
        tables.push_back(table);
    }
    return tables;
}

Ref<GameHelperUpgradesConfig> GameHelpersUpgradeConfigWrapper::getHelperUpgradesConfig(int id) const {
    const std::string key = convertIdToExtendedId(id);
    for (const auto& table : _helpersUpgrades) {
        // An id below 0 converts to an empty key; the check keeps it from matching a table whose
        // own id is empty.
        if (!key.empty() && table->helperExtendedId == key) {
            return table;
        }
    }
    return nullptr;
}

Ref<GameHelperUpgradeItemConfig> GameHelpersUpgradeConfigWrapper::getHelperUpgradeItemConfig(int id,
                                                                                             int itemLevel) const {
    if (const auto table = getHelperUpgradesConfig(id)) {
        for (const auto& step : table->itemUpgrades) {
            if (step->itemLevel == itemLevel) {
                return step;
            }
        }
    }
    return nullptr;
}

// The first table in held order wins if several name the same level.
Ref<GameHelperUpgradesConfig> GameHelpersUpgradeConfigWrapper::getHelperToUnlockAfterLevelWin(int levelId) const {
    for (const auto& table : _helpersUpgrades) {
        if (table->unlockLul == levelId) {
            return table;
        }
    }
    return nullptr;
}

// Follows the order of the tables and leaves out those whose key holds no "p".
std::vector<int> GameHelpersUpgradeConfigWrapper::helpersIDs() const {
    std::vector<int> ids;
    for (const auto& table : _helpersUpgrades) {
        if (const int id = convertExtendedIdToId(table->helperExtendedId); id >= 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace skyrowan
