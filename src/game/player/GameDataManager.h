#pragma once

#include "game/player/save/LiveSave.h"
#include "game/player/save/SavedEpisodes.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/save/SavedIdentity.h"

namespace skyrowan {

/// The one way to the player's save on the device. Its static operations are those of its bases, one for each concern.
class GameDataManager : public LiveSave, public SavedIdentity, public SavedHistory, public SavedEpisodes {
public:
    GameDataManager() = delete;
};

} // namespace skyrowan
