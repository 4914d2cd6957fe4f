/*
 * Takes a player through the map's extras with taps and waits, calling the game directly where
 * touches would take too long. launch comes first and leaves a map at rest; from there openChest
 * or winFirstBoxLevel can run. Each step waits for a condition to hold before it touches the next
 * screen.
 */
#include "playtest/bots/MapExtras.h"

#include "engine/core/Error.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/map/MapState.h"
#include "game/player/LevelHelper.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/rewards/timeBonus/TimeBonusMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {

namespace {

constexpr auto PANEL = "TimeBonusPanel";
constexpr double WINNING_SCORE = 1e6;
/// The heroine's walk to her marker holds the map's touch.
constexpr double SETTLING_SECONDS = 3;

} // namespace

void MapExtras::launch(Driver& game, int nextLevel, int episode) {
    // The variant goes on before the launch, so that the game starts with it already set.
    MapExtrasVariant::setVariantOn(true);
    game.launchAtLevel(nextLevel, episode);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(SETTLING_SECONDS);
}

void MapExtras::winFirstBoxLevel(Driver& game) {
    LevelHelper::changeCurrentLevel(FIRST_BOX_LEVEL);
    MapState::startGame(LevelHelper::getLevelData(FIRST_BOX_LEVEL));
    // Being in the level is tested first, so the turn state is asked for only once there is a
    // level.
    game.await("the level", [] { return MobileRoot::isInGameState() && !TurnState::ofLevel().inputBlocked(); });
    // The score has to stand before the game is ended on the next line.
    ScoresManager::setCurrent(WINNING_SCORE);
    GameTasksMobile::debugEndGame();
    game.await("the result", [] {
        auto* result = context().get<Dialogs>().getDialogByClass<LevelCompleteMobile>();
        return result && result->isReady();
    });
    auto* result = context().get<Dialogs>().getDialogByClass<LevelCompleteMobile>();
    game.tap(result->view()->getDisplayByName("interactiveLayer.buttonMain"));
}

// The dialog is looked up afresh at each call, so polling never holds on to an old pointer.
TimeBonusMobile* MapExtras::readyChest() {
    auto* chest = context().get<Dialogs>().getDialogByClass<TimeBonusMobile>();
    return chest && chest->isReady() ? chest : nullptr;
}

TimeBonusMobile& MapExtras::openChest(Driver& game) {
    const Ref<StateView> view = game.find<StateView>();
    DialogView* panel = view ? view->panels()->getPanelView(PANEL) : nullptr;
    if (!panel) {
        // A missing panel is reported at once instead of waiting for a dialog that no tap could
        // open.
        throw Error("The map shows no {}.", PANEL);
    }
    game.tap(panel);
    game.await("the chest's dialog", [] { return readyChest() != nullptr; });
    return *readyChest();
}

} // namespace skyrowan
