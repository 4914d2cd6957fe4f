#pragma once

#include "game/player/HistoryManager.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/rewards/afterWin/AfterWinFlow.h"
#include "game/rewards/afterWin/EpisodeUnlock.h"
#include "game/rewards/afterWin/NextLevel.h"

namespace skyrowan {

/// All that happens between a won level and the start dialog of the next. Its static operations are those of its
/// bases, one for each concern.
class LevelWinHelper : public WinProgress, public AfterWinFlow, public EpisodeUnlock, public NextLevel {
public:
    LevelWinHelper() = delete;
};

} // namespace skyrowan
