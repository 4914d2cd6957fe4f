/*
 * Supplies a level's random generator on demand and builds the text key that names a level within
 * its realm.
 */
#include "game/session/LevelSession.h"

#include "foundation/MathRandom.h"
#include "game/records/levels/LevelInfo.h"

namespace skyrowan {

namespace {

// Being fixed, it makes draws before the first setRand repeat from run to run.
constexpr unsigned SEED_BEFORE_FIRST_FIELD = 12345;

} // namespace

const Ref<MathRandom>& LevelSession::rand() {
    if (!_rand) {
        _rand = make<MathRandom>(SEED_BEFORE_FIRST_FIELD);
    }
    return _rand;
}

std::optional<std::string> PlayFlags::realmLevelKey() const {
    if (!currentLevel) {
        return std::nullopt;
    }
    return levelKey(realm, currentLevel->id());
}

// The parts join without a separator: "Lobby" and 12 give "Lobby12".
std::string PlayFlags::levelKey(std::string_view realm, int levelId) {
    return fmt::format("{}{}", realm, levelId);
}

} // namespace skyrowan
