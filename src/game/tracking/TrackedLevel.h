#pragma once

#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

#include <string>

namespace skyrowan {

/// The three values by which most tracking events say where the player is.
struct TrackedLevel {
    static TrackedLevel current() { return of(context().flags().currentLevel, context().flags().realm); }
    /// The highest level that may be played in the realm.
    static TrackedLevel lastAvailable(const std::string& realm) {
        return of(LevelHelper::getLevelById(LevelHelper::getLastAvailableLevelId(realm), realm), realm);
    }
    static TrackedLevel of(const LevelInfo* level, const std::string& realm) {
        return {level ? level->id() : 0, realm, level ? level->levelType() : ""};
    }

    int id = 0;
    std::string realm;
    std::string type;
};

} // namespace skyrowan
