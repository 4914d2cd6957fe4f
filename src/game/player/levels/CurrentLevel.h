#pragma once

#include "engine/core/Value.h"
#include "game/shell/Realms.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// Chooses the level that is prepared or played, and names levels across realms.
class CurrentLevel {
public:
    /// Goes no higher than the main map's history reaches; a level without a record changes nothing.
    static void changeCurrentLevel(int levelId, std::string_view realm = Realms::REGULAR);
    /// Takes a record or a plain object. Each call uses up the level's next special-booster offer.
    static void updateCurrentLevel(const Value& level);
    /// The screen state that plays the current level: "game" or "Jigsaw".
    static std::string getCurrentLevelGameType();

    /// An id that no level of another realm or kind has. No realm means the one whose level is being played.
    static int getUniqueLevelId(int levelId, std::string_view realm = {}, bool isBonusLevel = false,
                                bool isUseGlobalsBL = true);
};

} // namespace skyrowan
