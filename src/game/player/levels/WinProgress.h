#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Knows whether the last win was a first one, and how far the player has come. No realm means the current one.
class WinProgress {
public:
    /// 0 when none is won.
    static int getLastWinLevelId(std::string_view realm = {});
    static int maxLevelId();
    static int getMaxLevelIdForRealm(std::string_view realm);
    static int lastUnlockedLevelIdRegularRealm();
    /// The highest level that was opened since the game began to run; lockers below it no longer count. The
    /// after-win steps' `EpisodeUnlock` moves it.
    static int lastUnlockedLevelId();

    /// The last level of each episode of the main map.
    static const std::vector<int>& episodeLevels();
    /// Whether the level ends an episode; the strong check also wants it to be the last that was won.
    static bool isEpisodeLevel(int levelId, bool strongCheck = false);
    /// From 1.
    static int getEpisodeIdByLevelId(int levelId);

    /// Whether the last won level was won for the first time; the after-win flow decides it.
    static bool isNewLevelComplete();
    /// Whether a level of that list of the game settings has just been won for the first time.
    static bool checkLevel(std::string_view listName = "likeUsLevels");
    /// What a level of an episode has paid, until its dialog is queued.
    static const Value& levelReward();
    static void setLevelReward(Value reward);
    static void setHasFreeGold(bool) {}
    static void reset();

    /// The list may also be a single number, or absent.
    static bool isListed(const Value& levels, int levelId);

private:
    friend class EndRequest;
    friend class EpisodeUnlock;

    static void setIsNewLevelComplete(bool isNew);
    /// Only ever raised.
    static void raiseLastUnlockedLevelId(int levelId);
};

} // namespace skyrowan
