/*
 * Brings the game to each stage of the bonus level: its panel, start dialog, goals, play, the
 * offers at a loss, and the end. BonusRound launches the game, opens the start dialog and places
 * the bet; enterLevel carries on from there to the first turn, and the later stages build on it.
 * Some stages are reached by a bot's move, others by calling the game's own flow directly. Several
 * functions return before their dialog is up, since Exhibit::present waits for it by the name in
 * the gallery's table.
 */
#include "playtest/gallery/BonusExhibits.h"

#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/player/AppUserModel.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/rules/goals/flow/WinFlow.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/BonusRound.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/Driver.h"

namespace skyrowan {

namespace {

constexpr auto RATE = "30";

// Polls until a dialog is ready and bears this name; another dialog in front keeps it waiting.
void awaitDialog(Driver& game, std::string_view name) {
    game.await(name, [name] { return Bot::readyDialog() && Bot::readyDialog()->name() == name; });
}

/// In the level of a bet, with its goals gone.
void enterLevel(Driver& game) {
    BonusRound::launch(game);
    BonusRound::openStartDialog(game);
    BonusRound::placeBet(game, RATE);
    awaitDialog(game, "BonusGameTasksDialog");
    game.wait(1);
    // The goals dialog is sent away by a tap at its centre, and input stays blocked until the
    // first turn.
    game.tap(Bot::readyDialog()->view()->getBounds(nullptr).center());
    game.await("the first turn", [] { return context().level().initialized && !TurnState::ofLevel().inputBlocked(); });
    game.wait(1);
}

/// Ends the level with its last move, the score at `score`.
void spendLastMove(Driver& game, int score) {
    // The score and the single move left are set before the bot plays, so that its one move ends
    // the level.
    ScoresManager::setCurrent(score);
    Main::userModel()->setMoves(1);
    Bot bot(game, Bot::Style::Goal, 1, true);
    game.await("a move", [&bot] { return bot.tryMove(); });
}

// Reads the level being played, so enterLevel must have run before. The index counts from 0:
// threshold(1) is the second score.
int threshold(int index) {
    return context().flags().currentLevel->scores().at(index);
}

} // namespace

void BonusExhibits::showPanel(Driver& game) {
    BonusRound::launch(game);
}

void BonusExhibits::showStart(Driver& game) {
    BonusRound::launch(game);
    BonusRound::openStartDialog(game);
}

void BonusExhibits::showStartWithTimer(Driver& game) {
    BonusRound::launch(game);
    // A free bet placed an hour ago: the free rate waits out its period.
    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    // The bet is played first, since the start time moved back below is the one it leaves. The
    // save is then stored and the user data fetched again, all before the start dialog opens.
    BonusLevelBackend::playBonusLevel("0", save->bonusLevel);
    BonusLevelBackend::onLevelPicked(nullptr);
    save->bonusLevel->lastFreeStart -= 3600;
    context().get<GameSave>().updateStartGameContract(save);
    context().get<Server>().getUserData(callback(&Main::updateUser));
    BonusRound::openStartDialog(game);
}

void BonusExhibits::showGoals(Driver& game) {
    BonusRound::launch(game);
    BonusRound::openStartDialog(game);
    BonusRound::placeBet(game, RATE);
    awaitDialog(game, "BonusGameTasksDialog");
}

void BonusExhibits::showLevel(Driver& game) {
    enterLevel(game);
    // The score starts 500 above the second threshold, and the bot's move is played on top of
    // that.
    ScoresManager::setCurrent(threshold(1) + 500);
    Bot bot(game, Bot::Style::Goal, 1, true);
    game.await("a move", [&bot] { return bot.tryMove(); });
    game.wait(3);
}

void BonusExhibits::showOutOfMoves(Driver& game) {
    enterLevel(game);
    spendLastMove(game, threshold(1) + 100);
}

void BonusExhibits::showExtraMoves(Driver& game) {
    enterLevel(game);
    ScoresManager::setCurrent(threshold(1) + 300);
    // Opens the offer directly, without spending the moves; the last flag sets this case apart
    // from the two below.
    BonusLevelManager::showBonusLevelFailedIngame(nullptr, false, false, false, true);
}

void BonusExhibits::showLeave(Driver& game) {
    enterLevel(game);
    BonusLevelManager::showBonusLevelFailedIngame(nullptr, true, false, false);
}

void BonusExhibits::showNoMatches(Driver& game) {
    enterLevel(game);
    BonusLevelManager::showBonusLevelFailedIngame(nullptr, true, true, true);
}

void BonusExhibits::showFailed(Driver& game) {
    enterLevel(game);
    // With a score of 0 the last move loses the level; closing the offer to play on leads to the
    // dialog of the failed level.
    spendLastMove(game, 0);
    awaitDialog(game, "BonusLevelFailedIngame");
    game.tap("interactiveLayer.buttonClose");
}

void BonusExhibits::showWin(Driver& game) {
    enterLevel(game);
    WinFlow::debugEndGame(true);
    // The gallery waits a little more: the picture shows the counter halfway.
    game.await("the win message", [] { return context().level().endGameInitialized; });
    game.wait(1);
}

// Ends the level as showWin does but returns at once, so the gallery waits past the win message
// for the closing dialog.
void BonusExhibits::showComplete(Driver& game) {
    enterLevel(game);
    WinFlow::debugEndGame(true);
}

} // namespace skyrowan
