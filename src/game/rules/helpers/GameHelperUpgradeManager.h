#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include <string>

namespace skyrowan {

/// Prices and applies the helpers' upgrades.
// TODO(helpers): everything.
class GameHelperUpgradeManager {
public:
    static GameHelperUpgradeManager& instance() {
        static GameHelperUpgradeManager one;
        return one;
    }
    Value generateGameHelperConfig() const { return {}; }
    int getHelperLevelByItemLevel(int /*helperId*/, int /*itemLevel*/) const { return -1; }
    double getHelperUpgradePriceSC(int /*helperId*/, int /*fromItemLevel*/, int /*toItemLevel*/) const { return -1; }
    void onNewLevelWin(int /*level*/, const std::string& /*realm*/) {}
    void updateConfig(const Value&) {}
};

} // namespace skyrowan
