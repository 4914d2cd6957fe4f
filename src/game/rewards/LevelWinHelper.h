#pragma once

#include "foundation/config/Config.h"
#include "game/field/model/GVars.h"
#include "game/player/GameDataManager.h"
#include "game/player/HistoryManager.h"
#include "game/player/LevelHelper.h"
#include "game/ui/dialogs/DialogManager.h"
#include <algorithm>
#include <string>

namespace skyrowan {

/// What follows a won level.
// TODO(rewards): everything but the queries of levels and episodes.
class LevelWinHelper {
public:
    static int maxLevelId() { return getMaxLevelIdForRealm(GVars::realm()); }
    static void onLevelCompleteHide(bool /*showNextLevelDialog*/) {}
    static int getMaxLevelIdForRealm(const std::string& realm) {
        return Realms::isRegular(realm) ? Config::getGameSettingsConfig("levelsAmount").toInt()
                                        : LevelHelper::getLastLevelId(realm);
    }
    static int lastUnlockedLevelId() { return _lastUnlockedLevelId; }
    static void setLastUnlockedLevelId(int levelId) { _lastUnlockedLevelId = levelId; }
    static bool isNewLevelComplete() { return false; }
    static void updateLastEpisodeUnlockedLevelId(int /*wonLevel*/) {}
    static int getLastWinLevelId(const std::string& realm = "") {
        return HistoryItemContract::highestWonLevel(
            HistoryManager::getHistoryByRealm(realm.empty() ? GVars::realm() : realm));
    }
    static const std::vector<int>& episodeLevels() {
        static const auto ends = Config::getGameSettingsConfig("episodeLevels").to<std::vector<int>>();
        return ends;
    }
    static int getEpisodeIdByLevelId(int levelId) {
        return LevelHelper::getEpisodeIdByLevelId(levelId, Realms::REGULAR);
    }
    static std::string ingameRealm() { return GVars::realm(); }
    static bool isEpisodeLevel(int levelId) { return std::ranges::count(episodeLevels(), levelId) > 0; }
    static void unlockEpisodeForFree() {}
    static void reset() {}
    static void checkEpisodeFinished() {}
    static void showFirstDialog() {}
    static void showLevelComix(int, const std::string&, Callback<> onComplete, const std::string& /*background*/ = {}) {
        onComplete();
        DialogManager::showDialogsQueue();
    }
    static void setLevelReward(const Value&) {}
    static void checkIsNewLevelComplete() {}
    static void updateDialogsQueue(const std::string& /*realm*/) { DialogManager::showDialogsQueue(); }
    static bool showLevelStartDialog(bool /*force*/ = false) { return false; }

private:
    static inline int _lastUnlockedLevelId = 0;
};

} // namespace skyrowan
