#pragma once

#include <string_view>

namespace skyrowan {

/// What tracking reads of the player and the level. It answers from the first moment, also before `Main` exists.
class TrackedPlayer {
public:
    static bool isFresh();
    static bool isInLevel();
    static double balance();
    static bool isOnline();
    /// 0 when no level is current.
    static int currentLevelId();
    static int branch();
    static int branchOfLevel(int level);
    /// A `UniqueLevelFunction`.
    static unsigned uniqueLevel(unsigned level, std::string_view realm, bool isBonusLevel, bool useGameState);
};

} // namespace skyrowan
