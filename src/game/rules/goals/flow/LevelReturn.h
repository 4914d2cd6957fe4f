#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// What follows a level's result: the map, or the result dialogs over the level and the map after those.
class LevelReturn {
public:
    LevelReturn() = delete;

    static void afterWin(bool goesToMap);
    static void afterLoss();

    /// Keeps the level screen until the last result dialog closes without starting a level.
    static void restartGame(const Callback<bool>& onStopped = {});
    static void stopWatchingDialogs();
    /// Hides the current screen's panels, and then calls back.
    static void playStopEffects(const Callback<>& onComplete);
    static bool isEpisodeOutdated(const std::string& realm);
};

} // namespace skyrowan
