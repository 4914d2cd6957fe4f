#pragma once

#include "game/player/GameDataManager.h"
#include "game/player/contracts/HistoryItemContract.h"

namespace skyrowan {

/// Holds the player's level history.
// TODO(player): the merge, the model's episodes and the requests; this reads the save.
class HistoryManager {
public:
    static History getHistoryByRealm(std::string_view realm) { return GameDataManager::getHistoryForRealm(realm); }
    static Ref<HistoryItemContract> getLevelFromHistory(int levelId, std::string_view realm) {
        return HistoryItemContract::find(getHistoryByRealm(realm), levelId);
    }
    static int getLastLevelIdByRealm(std::string_view realm) {
        return GameDataManager::getLulByHistory(getHistoryByRealm(realm));
    }
    static void updateUserHistory(std::string_view /*realm*/, const Value& /*history*/) {}
};

} // namespace skyrowan
