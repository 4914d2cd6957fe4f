/*
 * Prefers the current level's own type when the ids match, then the type in the level's record,
 * and falls back on the current type if that record is missing or has no type; without a current
 * level that fallback is empty.
 */
#include "game/friends/FriendLevel.h"

#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"

namespace skyrowan {

std::string friendLevelType(int levelId) {
    const LevelInfo* current = context().flags().currentLevel;
    const std::string currentType = current ? current->levelType() : std::string();
    if (current && current->id() == levelId) {
        return currentType;
    }
    const LevelInfo* record = LevelHelper::getLevelById(levelId);
    return record && !record->levelType().empty() ? record->levelType() : currentType;
}

} // namespace skyrowan
