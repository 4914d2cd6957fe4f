/*
 * Gives access to one shared wrapper that answers without reading its arguments: -1 for an id, an
 * empty list for a configuration and null for a helper to unlock.
 */
#pragma once

#include "game/rules/helpers/GameHelperUpgradesConfig.h"

namespace skyrowan {

/// Holds the helpers' upgrade tables.
// TODO(helpers): everything.
class GameHelpersUpgradeConfigWrapper {
public:
    static GameHelpersUpgradeConfigWrapper& instance() {
        static GameHelpersUpgradeConfigWrapper one;
        return one;
    }
    // The result is negative, so it cannot be mistaken for the id 0.
    static int convertExtendedIdToId(const std::string& /*extendedId*/) { return -1; }
    std::vector<Ref<GameHelperUpgradesConfig>> parseBackendLikeConfig(const Value& /*config*/) const { return {}; }
    Ref<GameHelperUpgradesConfig> getHelperToUnlockAfterLevelWin(int /*levelId*/) const { return nullptr; }
};

} // namespace skyrowan
