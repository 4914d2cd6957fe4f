#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

class GameHelperData;
class LevelData;

/// Leads the player to the next level: a comic, the heroine's walk, and the start dialog.
class NextLevel {
public:
    /// False when none is due. With `forceCurrentLevel` it is that of the map's level, whichever was won last.
    static bool showLevelStartDialog(bool forceCurrentLevel = false, bool checkHelperUnlock = true,
                                     int customPriority = -1);
    /// The handler of a start dialog, with a list of booster ids.
    static void play(LevelData* level, const Value& boosters);
    /// What greets the player on the map.
    static void showFirstDialog();
    /// Calls back at once when the level has no comic, or its comic was the last to be shown.
    static void showLevelComix(int levelId, const std::string& realm, Callback<> onComplete = {},
                               const std::string& backgroundTexture = {});
    /// Calls back at once when no map is shown.
    static void movePlayerAvatar(Callback<> onComplete = {});
    /// The helper that may now be bought, or none.
    static Ref<GameHelperData> getHelperToUnlockAfterLevelWin();

    static void forgetLastComix();

private:
};

} // namespace skyrowan
