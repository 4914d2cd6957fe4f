#pragma once

#include "game/player/levels/CurrentLevel.h"
#include "game/player/levels/LevelProgress.h"
#include "game/player/levels/LevelSets.h"
#include "game/player/levels/MapRecords.h"

namespace skyrowan {

/// The one way to the levels and to the player's progress through them. Its static operations are those of its bases,
/// one for each concern.
class LevelHelper : public LevelSets, public CurrentLevel, public LevelProgress, public MapRecords {
public:
    LevelHelper() = delete;
};

} // namespace skyrowan
