#pragma once

#include "foundation/config/Config.h"
#include "game/field/model/GVars.h"
#include "game/field/model/LevelInfo.h"
#include <string_view>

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
    static int getLevelStarsCount(int, double, std::string_view, bool = false) { return -1; }
    static Ref<LevelInfo> getLevelById(int, std::string_view) { return nullptr; }
    static Ref<LevelInfo> getOptionalLevel(int) { return nullptr; }
    static Value getLocalLevels(std::string_view) { return Value::list(); }
};

} // namespace skyrowan
