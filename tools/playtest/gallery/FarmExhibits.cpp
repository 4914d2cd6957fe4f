/*
 * Puts the helpers' farm into the state that an exhibit shows, mostly with a short wait at the
 * end. Every function here starts the game itself, directly through `FarmVisit::launch` or through
 * another that calls it, so none needs a game already running. Two ways lead into the farm: from
 * the map, or straight to a chosen helper with `enterAt`. The information dialog and the bought
 * upgrade both continue from `showUpgrade`.
 */
#include "playtest/gallery/FarmExhibits.h"

#include "engine/display/Button.h"
#include "game/farm/dialogs/HelperUpgradeDialogMobile.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/rules/farm/FarmEvents.h"
#include "game/rules/farm/FarmManager.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/FarmVisit.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {

namespace {

/// The helper that the farm opens on: the last of the three that the progress level unlocks.
constexpr int SHOWN_HELPER = 2;
/// The next one, which the progress level has not reached.
constexpr int NEXT_HELPER = 3;

void enterAt(Driver& game, int helperId, const std::string& mode = {}) {
    FarmVisit::launch(game);
    const Ref<GameHelperData> helper = context().one<GameHelpersManager>().getHelperById(helperId);
    // The manager may have no data for the helper; data is then generated, so that the farm can
    // also be entered at one not yet unlocked.
    const Ref<GameHelperData> shown =
        helper ? helper : context().one<GameHelpersManager>().generateHelperData(helperId);
    FarmManager::enterFarm(shown, mode);
    FarmVisit::awaitZone(game, helperId);
    game.wait(2);
}

} // namespace

void FarmExhibits::showPanel(Driver& game) {
    FarmVisit::launch(game);
}

void FarmExhibits::showFarm(Driver& game) {
    FarmVisit::launch(game);
    FarmVisit::enterFromMap(game);
    FarmVisit::awaitZone(game, SHOWN_HELPER);
    game.wait(2);
}

void FarmExhibits::showNextToUnlock(Driver& game) {
    enterAt(game, NEXT_HELPER);
}

void FarmExhibits::showUnlockTutorial(Driver& game) {
    enterAt(game, SHOWN_HELPER, std::string(FarmEvents::HELPER_UNLOCK_TUTORIAL_MODE_ON.text()));
}

void FarmExhibits::showSkillTooltip(Driver& game) {
    enterAt(game, SHOWN_HELPER);
    // The zone is already up after `enterAt`; this call is here for its view, which leads to the
    // controller.
    const Ref<FarmZoneView> zone = FarmVisit::awaitZone(game, SHOWN_HELPER);
    zone->helperController()->showTooltip(true, false);
    game.wait(0.6);
}

void FarmExhibits::showUpgrade(Driver& game) {
    FarmVisit::launch(game);
    FarmVisit::enterFromMap(game);
    FarmVisit::openUpgrade(game, SHOWN_HELPER);
    game.wait(1);
}

void FarmExhibits::showUpgradeInfo(Driver& game) {
    showUpgrade(game);
    const auto* dialog = as<HelperUpgradeDialogMobile>(Bot::readyDialog());
    game.tap(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::INFO_BUTTON));
    // The ready dialog can be null or still the upgrade dialog after the tap, hence both checks.
    game.await("the information dialog",
               [] { return Bot::readyDialog() && Bot::readyDialog()->name() == "HelperUpgradeInfoDialogMobile"; });
    game.wait(1);
}

void FarmExhibits::showUpgraded(Driver& game) {
    showUpgrade(game);
    FarmVisit::buyUpgrade(game);
}

} // namespace skyrowan
