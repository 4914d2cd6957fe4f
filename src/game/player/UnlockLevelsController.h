#pragma once

#include "engine/core/Object.h"
#include "game/session/Context.h"
#include "game/session/Service.h"
#include "game/shell/Realms.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class ExtendedTimer;
class UnlockHelpersBlockData;

/// Decides where the main map's next closed locker stands, and counts down to its opening.
/// What the lockers ask of the folders above the player. The launched game answers it in its context; in one not given
/// its answer, no locker has a price, none opens for free, and no friend has helped at one.
class LockerServices : public Service {
public:
    /// Sets the shop's locker item to the locker after that level and tells its price; none without the item.
    virtual std::optional<int> lockerPrice(int /*levelId*/) { return std::nullopt; }
    /// Opens the locked episode for nothing, as the after-win steps open one.
    virtual void openEpisodeForFree() {}
    /// How many friends have helped at the locker before the episode, after that won level.
    virtual int friendsHelpCount(int /*episodeId*/, int /*wonLevel*/) { return 0; }
};

class UnlockLevelsController : public Object {
public:
    using Blocks = std::vector<Ref<UnlockHelpersBlockData>>;

    static constexpr int NO_LOCKER = std::numeric_limits<int>::max();

    void construct();

    /// Recomputes the blocks, the next locked level and the countdown.
    static void update();
    /// The last level before the next closed locker, or `NO_LOCKER`.
    static int nextLockedLevelId() { return context().one<UnlockLevelsController>()._nextLockedLevelId; }
    /// Sorted by level.
    static const Blocks& helpersBlocksData() { return context().one<UnlockLevelsController>()._blocks; }
    static bool isLockerLevel(int levelId);

    /// "HH:MM:SS", and "MM:SS" in the last hour; empty without a countdown.
    static std::string timeString();
    /// The server time at which the locker after a level, by default the last won, opens by itself; 0 for never.
    static double getUnlockedAt(int level = -1);
    /// Opens the locker without a purchase.
    static void unlockLevels();

    /// The friends who have helped at the locker that the player stands before.
    static int getUnlockHelpersCount(std::string_view realm = Realms::REGULAR);
    static void onUnlockVideoRewardObtain(int episodeId);
    static int getVideoRewardObtainCount(int episodeId);

private:
    void initConfig();
    void updateBlocksData(int minimum);
    void updateBlock(UnlockHelpersBlockData& block, int reachedLevel);
    void updateCountdown();
    void initializeTimer(int seconds);

    Blocks _blocks;
    int _nextLockedLevelId = NO_LOCKER;
    bool _isNextLevelLocked = false;
    Ref<ExtendedTimer> _countdown;
};

} // namespace skyrowan
