/*
 * Changes the level's state, decides whether input is refused, and builds level keys and a
 * fallback random generator. The methods share the context's level session, and a state change
 * reaches listeners before the turn is completed.
 */
#include "game/session/GVars.h"

#include "foundation/MathRandom.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/FieldLog.h"
#include "game/session/GameEvents.h"
#include "game/session/Turns.h"

namespace skyrowan {

namespace {

// Fixed, so that numbers drawn before a generator is set repeat from run to run.
constexpr unsigned SEED_BEFORE_FIRST_FIELD = 12345;

} // namespace

EventDispatcher& GVars::eventDispatcherMobile() {
    return context().bus();
}

void GVars::setState(GameStates state) {
    // Setting READY_FOR_TURN twice in a row completes the move once.
    if (state == level().state) {
        return;
    }
    level().state = state;
    // A listener may move the state on, so from here only the level's state counts.
    eventDispatcherMobile().dispatch(GameEvents::STATE_CHANGE);
    FieldLog::write("dispatchEvent:GameEvents::STATE_CHANGE to", toString(level().state));
    if (level().state == GameStates::READY_FOR_TURN) {
        context().get<Turns>().moveComplete();
    }
}

bool GVars::inputBlocked() {
    const LevelSession& session = level();
    const bool hasNoMoves = context().get<Turns>().movesLeft() <= 0;
    const bool hasNoTime = !session.currentLevel || session.currentLevel->time() <= 0;
    const bool isBusy = session.state != GameStates::READY_FOR_TURN;
    // Moves or time alone keep input open: with 0 moves left and a time of 30, a ready level
    // accepts input. Without a current level, time counts as run out.
    const bool isBlocked = (hasNoMoves && hasNoTime) || isBusy || session.endGameInitialized;
    if (isBlocked) {
        FieldLog::write("inputBlocked reason", hasNoMoves, hasNoTime, isBusy, session.endGameInitialized);
    }
    return isBlocked;
}

std::string GVars::levelKey(std::string_view realm, int levelId) {
    return fmt::format("{}{}", realm, levelId);
}

const Ref<MathRandom>& GVars::rand() {
    Ref<MathRandom>& generator = level().rand;
    if (!generator) {
        generator = make<MathRandom>(SEED_BEFORE_FIRST_FIELD);
    }
    return generator;
}

std::optional<std::string> GVars::realmLevelKey() {
    if (!level().currentLevel) {
        return std::nullopt;
    }
    return levelKey(flags().realm, level().currentLevel->id());
}

} // namespace skyrowan
