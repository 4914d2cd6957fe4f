#pragma once

#include "foundation/config/Config.h"
#include <string>

namespace skyrowan {

/// What follows a won level.
// TODO(rewards): everything but the length of the main map.
class LevelWinHelper {
public:
    static int getMaxLevelIdForRealm(const std::string&) {
        return Config::getGameSettingsConfig("levelsAmount").toInt();
    }
    static int lastUnlockedLevelId() { return _lastUnlockedLevelId; }
    static void setLastUnlockedLevelId(int levelId) { _lastUnlockedLevelId = levelId; }
    static bool isNewLevelComplete() { return false; }
    static void updateLastEpisodeUnlockedLevelId(int /*wonLevel*/) {}
    static int getLastWinLevelId(const std::string& /*realm*/ = "") { return 0; }

private:
    static inline int _lastUnlockedLevelId = 0;
};

} // namespace skyrowan
