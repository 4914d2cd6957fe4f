#pragma once

#include "game/player/GameDataManager.h"
#include <string>

namespace skyrowan {

/// Merges the server's copy of the save with the device's.
// TODO(player): everything but the id.
class MergeManager {
public:
    static const std::string& userSocialId() { return _userSocialId; }
    static void setUserSocialId(std::string id) { _userSocialId = std::move(id); }
    static Ref<StartGameContract> mergeData(const Value&, bool = false, bool = false) {
        return GameDataManager::startGameContract();
    }
    static void checkGameHelpersUnlock(StartGameContract*) {}

private:
    static inline std::string _userSocialId;
};

} // namespace skyrowan
