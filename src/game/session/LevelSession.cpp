#include "game/session/LevelSession.h"

#include "foundation/MathRandom.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/FieldLog.h"
#include "game/session/GameEvents.h"
#include "game/session/Turns.h"

namespace skyrowan {

namespace {

constexpr unsigned SEED_BEFORE_FIRST_FIELD = 12345;

} // namespace

void LevelSession::setState(GameStates state) {
    if (state == _state) {
        return;
    }
    _state = state;
    // A listener may move the state on, so from here only the level's state counts.
    context().bus().dispatch(GameEvents::STATE_CHANGE);
    FieldLog::write("dispatchEvent:GameEvents::STATE_CHANGE to", toString(_state));
    if (_state == GameStates::READY_FOR_TURN) {
        context().get<Turns>().moveComplete();
    }
}

bool LevelSession::inputBlocked() {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    const bool hasNoMoves = context().get<Turns>().movesLeft() <= 0;
    const bool hasNoTime = !level || level->time() <= 0;
    const bool isBusy = _state != GameStates::READY_FOR_TURN;
    const bool isBlocked = (hasNoMoves && hasNoTime) || isBusy || endGameInitialized;
    if (isBlocked) {
        FieldLog::write("inputBlocked reason", hasNoMoves, hasNoTime, isBusy, endGameInitialized);
    }
    return isBlocked;
}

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

std::string PlayFlags::levelKey(std::string_view realm, int levelId) {
    return fmt::format("{}{}", realm, levelId);
}

} // namespace skyrowan
