#pragma once

#include "foundation/config/Config.h"
#include "game/field/model/GVars.h"

namespace skyrowan {

/// Knows the levels.
// TODO(player): everything.
class LevelHelper {
public:
    static std::string getCurrentLevelGameType() { return "game"; }
    static int getLevelsAmount(std::string_view realm = {}) {
        const std::string key = realm.empty() ? GVars::realm() : std::string(realm);
        return Config::getMobileConfig(key == "Lobby" ? "levels" : "levels" + key)["levelsAmount"].toInt();
    }
};

} // namespace skyrowan
