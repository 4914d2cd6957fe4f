#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Ends an episode of the main map and opens the next, or a locker inside one, for coins or for nothing.
class EpisodeUnlock {
public:
    /// At start-up. It also opens an episode that was earned just before the game was closed.
    static void checkEpisodeFinished();
    /// After a win, with the episode that the player was in and the level that was won; 0 is the current level, which
    /// a flow that waited for a piggy bank has already moved on.
    static void finishEpisodeIfDue(int episodeId, int levelId = 0);
    struct NextEpisode {
        /// The episode that follows the level just won lies behind a closed locker.
        bool isNextEpisodeLocked = false;
    };
    /// The game's.
    static NextEpisode& nextEpisode();

    static void queueGateDialog(int lockedLevelId);
    static void buyUnlockLevels();
    static void unlockEpisodeForFree();
    static bool isEpisodeLockerEnabled();
    static void checkEpisodeLevelsExistence() {}

    /// For each won level, once the history holds it.
    static void updateLastEpisodeUnlockedLevelId(int levelId);

private:
    static void onUnlockReply(const Value& reply);
    static void updateLastUnlockedLevelId();
    static void completeUnlock();
};

} // namespace skyrowan
