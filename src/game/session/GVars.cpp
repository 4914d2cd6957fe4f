#include "game/session/GVars.h"

#include "foundation/MathRandom.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/FieldLog.h"
#include "game/session/GameEvents.h"

namespace skyrowan {

namespace {

constexpr unsigned SEED_BEFORE_FIRST_FIELD = 12345;

} // namespace

EventDispatcher& GVars::eventDispatcherMobile() {
    static const Ref<EventDispatcher> bus = make<EventDispatcher>();
    return *bus;
}

void GVars::setState(GameStates state) {
    if (state == _state) {
        return;
    }
    _state = state;
    // A listener may move the state on, so from here only `_state` counts.
    eventDispatcherMobile().dispatch(GameEvents::STATE_CHANGE);
    FieldLog::write("dispatchEvent:GameEvents::STATE_CHANGE to", toString(_state));
    if (_state == GameStates::READY_FOR_TURN && _moveCompleteAnswer) {
        _moveCompleteAnswer();
    }
}

bool GVars::inputBlocked() {
    const bool hasNoMoves = !_movesLeft || _movesLeft() <= 0;
    const bool hasNoTime = !_currentLevel || _currentLevel->time() <= 0;
    const bool isBusy = _state != GameStates::READY_FOR_TURN;
    const bool isBlocked = (hasNoMoves && hasNoTime) || isBusy || _endGameInitialized;
    if (isBlocked) {
        FieldLog::write("inputBlocked reason", hasNoMoves, hasNoTime, isBusy, _endGameInitialized);
    }
    return isBlocked;
}

std::string GVars::levelKey(std::string_view realm, int levelId) {
    return fmt::format("{}{}", realm, levelId);
}

const Ref<MathRandom>& GVars::rand() {
    if (!_rand) {
        _rand = make<MathRandom>(SEED_BEFORE_FIRST_FIELD);
    }
    return _rand;
}

std::optional<std::string> GVars::realmLevelKey() {
    if (!_currentLevel) {
        return std::nullopt;
    }
    return levelKey(_realm, _currentLevel->id());
}

} // namespace skyrowan
