/*
 * Sets up, marks and clears the state that chips, blockers and rules share beyond a single object.
 * `initialize` prepares it, `startLevel` and `spendMove` set flags during play, and `endLevel` and
 * `reset` clear different parts of it. Neither of those two calls the other, so running one leaves
 * the other's part as it was.
 */
#include "game/field/match/SharedChipState.h"
#include "game/field/match/FieldRules.h"

#include "game/board/Bombs.h"
#include "game/board/CrawlerTurn.h"
#include "game/board/ScoresManager.h"
#include "game/field/blockers/BlockerBasketFullMobile.h"
#include "game/field/blockers/BlockerEmberMobile.h"
#include "game/field/blockers/BlockerMovableMarkerManager.h"
#include "game/field/blockers/BlockerRespawnMobile.h"
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/chips/BallMarkedCandy.h"
#include "game/field/chips/BallPuzzleDrop.h"
#include "game/field/chips/BallTimebombMobile.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/GameChipBlowManager.h"
#include "game/field/effects/GameChipDecoration.h"
#include "game/field/effects/GameChipTopDecoration.h"
#include "game/field/match/SelectionMobile.h"
#include "game/field/match/colors/SpawnManager.h"
#include "game/session/Context.h"

namespace skyrowan {

void SharedChipState::initialize() {
    context().get<FieldRules>().initializeActions();
    SelectionMobile::initialize();
    ScoresManager::initialize();
    BallTimebombMobile::initialize();
    BallGingermanMobile::initialize();
    BlockerEmberMobile::initialize();
    BlockerEmberMediumMobile::initialize();
    BlockerEmberHardMobile::initialize();
    GameChipBlowManager::initialize();
    BallMarkedCandy::initialize();
}

void SharedChipState::startLevel() {
    BlockerRespawnMobile::setRespawnedOne(true);
}

// Tells each mechanic that a move was spent through a flag of its own. The flags are separate, so
// that one reader can clear its flag without hiding the move from the rest; a new mechanic that
// waits for moves needs its own line here.
void SharedChipState::spendMove() {
    CrawlerTurn::moveSpent().isSpent = true;
    BlockerRespawnMobile::moveSpent().isSpent = true;
    BlockerEmberMobile::setMovesDecrased(true);
    context().get<FieldRules>().setBossMovesDecreased(true);
    BlockerBasketAlmostFullMobile::setMovesDecrased(true);
}

// The chips and blockers shut down here were set up in `initialize`, so a new one added there with
// a `deinitialize` belongs here too.
void SharedChipState::endLevel() {
    context().get<FieldRules>().destroyGoals();
    BallGingermanMobile::deinitialize();
    BlockerEmberMobile::deinitialize();
    BallMarkedCandy::deinitialize();
    GameChipDecoration::removeDecorations();
    GameChipTopDecoration::removeDirections();
    BallPuzzleDrop::setComponentsCount(-1);
    SpawnManager::destroy();
}

void SharedChipState::reset() {
    BlockerRespawnMobile::resetSharedState();
    // Assigning an empty value puts the level's bombs back to their defaults in place. This and
    // the next line reach into the current level, so the context must still have one.
    Bombs::ofLevel() = {};
    context().level().bombBlowing = false;
    context().get<FieldRules>().resetBonusChips();
    GameChipBlowManager::destroy();
    GameChipBlowAnimationManager::dispose();
    BlockerMovableMarkerManager::destroy();
}

} // namespace skyrowan
