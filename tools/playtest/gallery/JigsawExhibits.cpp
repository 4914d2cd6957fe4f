/*
 * Plays the game up to each moment of a jigsaw level that is to be shown. Every exhibit launches
 * the game, then takes one of two ways in: the optional level, through its button on the map and
 * its start dialog, or the main map's level, entered directly with a board given as JSON. The
 * small steps build on each other, from the open start dialog to the screen and on to the dealt
 * pieces, and each waits for its own result before the next one acts. Boosters, placed pieces, the
 * skip, leaving and the end of the level all start from dealt pieces.
 */
#include "playtest/gallery/JigsawExhibits.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/time/Clock.h"
#include "game/jigsaw/panels/SkipJigsawPanelController.h"
#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/puzzle/JPField.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/rules/boosters/BoosterJigsawMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/flow/WinFlow.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/JigsawHands.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Search.h"

namespace skyrowan {
namespace {

/// Where the optional levels open; the jigsaw levels' button stands on the map from here.
constexpr int OPTIONAL_LEVELS_LEVEL = 17;
/// Past the first optional level's threshold, which opens it at start-up.
constexpr int MANDATORY_LEVEL = 26;
/// A main map's level that is a jigsaw.
constexpr int MAIN_JIGSAW_LEVEL = 19;
/// The main map's jigsaw level shown, in the form of the level files.
constexpr auto MAIN_JIGSAW = R"({"id": 19, "T": 16384, "e": 2, "s": [1000, 2000, 3000],
                                 "jP": {"r": 4, "c": 4, "pic": "episode_4"}})";

// Finds the button by the panel's name and takes the topmost one inside its view, so the panel has
// to be up before the call.
void tapPanel(Driver& game, const std::string& panel) {
    game.tap(Search(game.find<StateView>()->panels()->getPanelView(panel)).topmost<Button>());
}

// The wait keeps only a view of the name, whose text must live until the wait is over; the callers
// pass literals.
void awaitDialog(Driver& game, std::string_view name) {
    game.await(name, [name] { return Bot::readyDialog() && Bot::readyDialog()->name() == name; });
}

// Waits until the screen exists and only then dereferences it. The reference is good only as long
// as that screen stays up.
JigsawStateView& screen(Driver& game) {
    game.await("the jigsaw screen", [] { return JigsawHands::screen() != nullptr; });
    return *JigsawHands::screen();
}

/// On the jigsaw levels' button's first level, its start dialog open.
void openOptionalStart(Driver& game) {
    game.launchAtLevel(OPTIONAL_LEVELS_LEVEL, 2);
    game.wait(2);
    // Clears what the launch brought up, so that no dialog lies over the panel tapped next.
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    tapPanel(game, "JigsawLevelsPanel");
    awaitDialog(game, "LevelStartJigsaw");
}

/// The first optional level, its goals banner still to come.
void enterOptional(Driver& game) {
    openOptionalStart(game);
    game.tap("interactiveLayer.buttonMain");
    screen(game);
}

/// The pieces dealt into their zones.
void enterDealt(Driver& game) {
    enterOptional(game);
    game.await("the dealt pieces", [] { return JigsawHands::isReady(); });
    game.wait(2);
}

void applyBooster(Driver& game, int id) {
    // Stocked before the slot is looked up and tapped, so that there is a booster to use.
    game.stockBoosters(1);
    auto* panel = as<BoostersPanel>(screen(game).panels()->getPanelController("JigsawBoostersPanel"));
    // A missing panel, one of another type and a missing slot all end in the same error, which
    // names the booster, instead of a null dereference below.
    if (!panel || !panel->getSlotByBoosterId(id)) {
        throw Error("The jigsaw has no slot for booster {}.", id);
    }
    game.tap(panel->getSlotByBoosterId(id)->view());
    game.wait(1);
}

void placePieces(Driver& game, int count) {
    JigsawHands hands(game, 1);
    for (int placed = 0; placed < count; ++placed) {
        // The condition does the work: each check tries to drag a piece, and the wait ends with
        // the first drag that succeeds. A `count` of 5 therefore means five successful drags,
        // however many tries they take.
        game.await("a piece within reach", [&hands] { return hands.dragPiece(); });
        game.wait(0.6);
    }
}

/// The largest board, of seven rows by six columns.
constexpr auto LARGEST_JIGSAW = R"({"id": 19, "T": 16384, "e": 2, "s": [1000, 2000, 3000],
                                    "jP": {"r": 7, "c": 6, "pic": "optional_41"}})";

void enterMainLevel(Driver& game, const char* level = MAIN_JIGSAW) {
    game.launchAtLevel(MAIN_JIGSAW_LEVEL, 2);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    // The board comes from the JSON passed in, whose id is 19 like `MAIN_JIGSAW_LEVEL`. The
    // default has 4 × 4 = 16 pieces, the largest 7 × 6 = 42.
    game.enterLevel(MAIN_JIGSAW_LEVEL, Json::parse(level));
    game.await("the dealt pieces", [] { return JigsawHands::isReady(); });
}

void awaitSkipButton(Driver& game) {
    // Waits one longer than the panel's own delay, so that the button is there when it is shown or
    // tapped.
    game.wait(SkipJigsawPanelController::SHOW_DELAY + 1);
}

} // namespace

void JigsawExhibits::showButton(Driver& game) {
    game.launchAtLevel(OPTIONAL_LEVELS_LEVEL, 2);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
}

void JigsawExhibits::showStart(Driver& game) {
    openOptionalStart(game);
}

void JigsawExhibits::showMandatoryStart(Driver& game) {
    // Unlike the other launches, this one doesn't hide all dialogs, since that would close the
    // wanted one as well.
    game.launchAtLevel(MANDATORY_LEVEL, 2);
    // The start's other dialogs come first, and are closed.
    Bot::closeDialogsUntil(game, "the mandatory jigsaw", "LevelStartJigsaw");
}

void JigsawExhibits::showGoals(Driver& game) {
    enterOptional(game);
    awaitDialog(game, "GameTasksDialogJigsaw");
    // Held where it stands, before it leaves by itself.
    game.wait(0.5);
    // Must stay the last step: the main clock is left at zero on return, and the waits above need
    // the game to move.
    Clock::main().setTimeScale(0);
}

void JigsawExhibits::showDealt(Driver& game) {
    enterDealt(game);
}

void JigsawExhibits::showHalfDone(Driver& game) {
    enterDealt(game);
    placePieces(game, 5);
}

void JigsawExhibits::showPreview(Driver& game) {
    enterDealt(game);
    applyBooster(game, BoosterJigsawMobile::PREVIEW_ID);
}

void JigsawExhibits::showEdges(Driver& game) {
    enterDealt(game);
    applyBooster(game, BoosterJigsawMobile::EDGES_ID);
}

void JigsawExhibits::showMainLevel(Driver& game) {
    enterMainLevel(game);
    awaitSkipButton(game);
}

void JigsawExhibits::showLargest(Driver& game) {
    enterMainLevel(game, LARGEST_JIGSAW);
    game.wait(3);
    // Leaves 30 of the 42 pieces unplaced, so the picture shows both a part of the board and a
    // full supply.
    placePieces(game, 12);
}

void JigsawExhibits::showSkip(Driver& game) {
    enterMainLevel(game);
    awaitSkipButton(game);
    tapPanel(game, SkipJigsawPanelController::PANEL_NAME);
    awaitDialog(game, "SkipJigsawGame");
}

void JigsawExhibits::showSkipped(Driver& game) {
    enterMainLevel(game);
    // The coins are granted before the user data is fetched, so that the data handed to
    // `Main::updateUser` can include them by the time the skip is tapped.
    context().get<Ledger>().grant(Ledger::COINS, 100, "playtest");
    context().get<Server>().getUserData(callback(&Main::updateUser));
    awaitSkipButton(game);
    tapPanel(game, SkipJigsawPanelController::PANEL_NAME);
    awaitDialog(game, "SkipJigsawGame");
    game.tap("interactiveLayer.buttonSkip");
    // Short, to show the game just after the skip rather than what follows later.
    game.wait(0.8);
}

void JigsawExhibits::showLeave(Driver& game) {
    enterDealt(game);
    game.pressBack();
    awaitDialog(game, "LevelFailedIngameMobile");
}

// The same way out as `showLeave`, but from the main map's level instead of the optional one.
void JigsawExhibits::showMainLeave(Driver& game) {
    enterMainLevel(game);
    game.pressBack();
    awaitDialog(game, "LevelFailedIngameMobile");
}

void JigsawExhibits::showWin(Driver& game) {
    enterDealt(game);
    // Ends the level as won without a piece being placed.
    WinFlow::debugEndGame(true);
    // Waits for the flag and not for a dialog, because the message comes before
    // `LevelCompleteJigsaw`, which `showComplete` waits for.
    game.await("the win message", [] { return context().level().endGameInitialized; });
    game.wait(1.5);
}

void JigsawExhibits::showComplete(Driver& game) {
    enterDealt(game);
    WinFlow::debugEndGame(true);
    awaitDialog(game, "LevelCompleteJigsaw");
}

void JigsawExhibits::showFailed(Driver& game) {
    // Ends the level as lost and returns at once; waiting for what comes up is left to the caller.
    enterDealt(game);
    WinFlow::debugEndGame(false);
}

} // namespace skyrowan
