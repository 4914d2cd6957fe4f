/*
 * Drives the farm by taps and throws when a panel, button or dialog that it must tap is missing.
 * It keeps no state of its own: each call reads the current screen afresh, so the calls have to
 * follow the player's way, with the game launched before the farm is entered, the upgrade dialog
 * opened before anything is bought, and the farm shown before it is left. Most steps end in a wait
 * for what the next one touches.
 */
#include "playtest/bots/FarmVisit.h"

#include "engine/core/Error.h"
#include "engine/display/Button.h"
#include "game/farm/dialogs/HelperUpgradeDialogMobile.h"
#include "game/farm/map/FarmScrollView.h"
#include "game/farm/map/FarmStateView.h"
#include "game/farm/zones/FarmHelperController.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/farm/zones/FarmZoneViewContainer.h"
#include "game/player/Ledger.h"
#include "game/rules/farm/FarmVariant.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Search.h"

namespace skyrowan {

namespace {

// Null until the root is ready and while another state is current, so the waits can ask it at any
// moment of a change of screens.
FarmStateView* farmView() {
    return MobileRoot::isReady() ? as<FarmStateView>(MobileRoot::instance().getCurrentStateView()) : nullptr;
}

// A container counts only once its view is built and on the stage, so null means "not yet" as well
// as "no such helper".
FarmZoneView* zoneOf(int helperId) {
    const FarmStateView* view = farmView();
    if (!view || !view->scrollView()) {
        return nullptr;
    }
    for (const auto& container : view->scrollView()->zoneViewContainers()) {
        if (container->helperId() == helperId && container->view() && container->view()->stage()) {
            return container->view();
        }
    }
    return nullptr;
}

// Goes by the ready dialog, so one that cannot be touched yet gives null, as does a ready dialog
// of another kind.
HelperUpgradeDialogMobile* upgradeDialog() {
    return as<HelperUpgradeDialogMobile>(Bot::readyDialog());
}

} // namespace

void FarmVisit::launch(Driver& game, int progressLevel) {
    // Switched on before the launch, so that the game already starts with the variant.
    FarmVariant::setOn(true);
    game.launchAtLevel(progressLevel, 1);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    context().get<Ledger>().grant(Ledger::SOFT, SOFT, "playtest");
    // Asked for after the grant, so that the user data handed to `Main::updateUser` can hold the
    // new sum.
    context().get<Server>().getUserData(callback(&Main::updateUser));
    // The heroine's walk to her marker holds the map's touch.
    game.wait(3);
}

void FarmVisit::enterFromMap(Driver& game) {
    const Ref<StateView> view = game.find<StateView>();
    DialogView* panel = view ? view->panels()->getPanelView("FarmPanel") : nullptr;
    if (!panel) {
        throw Error("The map shows no farm button.");
    }
    game.tap(Search(panel).topmost<Button>());
    // The state's id alone is not enough: the view must be there too, and the dialogs unlocked,
    // before the zones are looked for.
    game.await("the farm", [] {
        return MobileRoot::currentStateID() == MobileRoot::FARM_STATE && farmView() &&
               !context().get<Dialogs>().isLocked();
    });
    game.wait(1);
}

// Looks the zone up again after the wait, since the wait itself only says that it is there. The
// pointer does not own the view: a caller that lets the game run on should hold it in a `Ref`, as
// `openUpgrade` does.
FarmZoneView* FarmVisit::awaitZone(Driver& game, int helperId) {
    game.await("the helper's zone", [helperId] { return zoneOf(helperId) != nullptr; });
    return zoneOf(helperId);
}

void FarmVisit::openUpgrade(Driver& game, int helperId) {
    const Ref<FarmZoneView> zone = awaitZone(game, helperId);
    game.await("the zone at rest", [&zone] { return !zone->isItemPlaying(); });
    // Fetched only once the zone is at rest, so that the button is judged as it stands when it is
    // tapped.
    const FarmHelperController* controller = zone->helperController();
    if (!controller || !controller->upgradeButton() || !controller->upgradeButton()->visible()) {
        throw Error("The zone of helper {} offers no upgrade.", helperId);
    }
    game.tap(controller->upgradeButton());
    game.await("the upgrade dialog", [] { return upgradeDialog() != nullptr; });
}

void FarmVisit::buyUpgrade(Driver& game) {
    // Held by a `Ref`, since the wait below still asks the dialog whether it is shown after it has
    // closed.
    const Ref<HelperUpgradeDialogMobile> dialog = upgradeDialog();
    if (!dialog) {
        throw Error("No upgrade dialog is open.");
    }
    game.tap(dialog->view()->getButtonByName(HelperUpgradeDialogMobile::MAIN_BUTTON));
    game.await("the upgrade dialog to close", [&dialog] { return !dialog->isShown(); });
    game.wait(2);
}

void FarmVisit::leave(Driver& game) {
    const Ref<StateView> view = game.find<StateView>();
    DialogView* panel = view ? view->panels()->getPanelView("FarmOutPanel") : nullptr;
    if (!panel) {
        throw Error("The farm shows no way back.");
    }
    game.tap(Search(panel).topmost<Button>());
    game.await("the map", [] {
        return MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE && !context().get<Dialogs>().isLocked();
    });
}

} // namespace skyrowan
