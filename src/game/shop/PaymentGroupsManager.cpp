/*
 * Builds the groups once from the game settings, sorts them by priority and takes the first that
 * qualifies as the current one. The choice is made at construct, after each purchase event, and on
 * the first read if there is none yet.
 */
#include "game/shop/PaymentGroupsManager.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/player/ConditionsValidator.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {

void PaymentGroupsManager::construct() {
    _scope.listen(context().bus(), GameEvents::IAP_ITEM_PURCHASED,
                  callback(this, &PaymentGroupsManager::updateCurrentGroupId));
    updateCurrentGroupId();
}

const std::vector<Ref<PaymentGroupConfig>>& PaymentGroupsManager::configs() {
    if (_configs) {
        return *_configs;
    }
    _configs.emplace();
    for (const auto& [key, data] : Config::getGameSettingsConfig("paymentGroupsConfig").members()) {
        const auto group = make<PaymentGroupConfig>(data);
        // A group without an id of its own takes its key in the config: an entry "big" with no
        // groupId becomes "big".
        if (group->groupId.empty() || group->groupId == DEFAULT_GROUP_ID) {
            group->groupId = key;
        }
        _configs->push_back(group);
    }
    // Stable, so groups of equal priority keep their order in the config.
    std::ranges::stable_sort(*_configs, PaymentGroupConfig::sortByPriority);
    return *_configs;
}

const std::string& PaymentGroupsManager::currentGroupId() {
    return currentGroupConfig().groupId;
}

const PaymentGroupConfig& PaymentGroupsManager::currentGroupConfig() {
    if (!_current) {
        updateCurrentGroupId();
    }
    return *_current;
}

// Absent conditions never qualify, while conditions written as null always do, if the group is
// enabled.
bool PaymentGroupsManager::qualifies(const PaymentGroupConfig& group) {
    if (!group.enabled || group.conditions.isAbsent()) {
        return false;
    }
    return group.conditions.isNull() || ConditionsValidator::isValid(group.conditions);
}

void PaymentGroupsManager::updateCurrentGroupId() {
    for (const Ref<PaymentGroupConfig>& group : configs()) {
        if (qualifies(*group)) {
            _current = make<PaymentGroupConfig>(Value(group));
            Log::info("PaymentGroupsManager | currentGroupId = " + _current->groupId);
            return;
        }
    }
    // Leaves a blank record when nothing has ever qualified, so currentGroupConfig can always
    // dereference _current.
    if (!_current) {
        _current = make<PaymentGroupConfig>();
    }
}

} // namespace skyrowan
