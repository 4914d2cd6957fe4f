/*
 * Checks that a play-on paid for just before the process is killed is neither lost nor charged
 * twice. The first run buys it and is killed once the charge is seen. The second run starts from
 * the same save folder, reaches the offer of another bonus level, and reports what happened to the
 * stock, the coins and the moves. Both runs enter the level through the same helper, so they
 * differ only in what the save holds.
 */
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/dialogs/BonusLevelFailedIngame.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "playtest/bots/Bot.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "support/Kills.h"

namespace skyrowan {
namespace {

// Far more than the bet of 10 and a play-on of 25, so no purchase fails for lack of coins.
constexpr double COINS = 500;
/// The play-on of the rate "10".
constexpr int PLAY_ON = 131;

/// Onto the main map with the bonus level open, into a play of the rate "10", and past its goals.
void enterBonusLevel(Driver& game) {
    // The variant is switched on before the launch, as the launch decides whether the player has a
    // bonus level at all.
    BonusLevelConfigWrapper::setVariantOn(true);
    game.launchAtLevel(8, 2);
    game.wait(2);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    context().get<Ledger>().settle(Ledger::COINS, COINS, "test");
    BonusLevelManager::onPlayBonusLevel("10");
    game.await("the goals", [] { return is<BonusGameTasksDialog>(Bot::readyDialog()); });
    context().get<Dialogs>().getDialogByType<BonusGameTasksDialog>()->closeDialog();
    game.await("the first turn", [] {
        return context().level().initialized && !TurnState::ofLevel().inputBlocked() && !Bot::readyDialog();
    });
}

/// The last move spent with the score past the second star and below the third: the offer of more moves comes.
void spendLastMove(Driver& game) {
    ScoresManager::setCurrent(context().flags().currentLevel->scores().at(1) + 10);
    Main::userModel()->setMoves(1);
    Bot bot(game, Bot::Style::Goal, 1, true);
    game.await("a move", [&bot] { return bot.tryMove(); });
}

TEST(BonusPlayOnKillTest, AMovesOfferBoughtBeforeAKillGoesOnAtTheNextBonusLevelsOfferWithoutAnotherCharge) {
    // Declared outside both runs, so the folder with the save outlives the first one.
    const TemporaryFolder folder;
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    ASSERT_NO_FATAL_FAILURE(killOnceCharged(
        options,
        [](Driver& game) {
            enterBonusLevel(game);
            // Read after the bet has been paid, so the drop awaited below can only be the
            // play-on's price.
            const double coins = context().get<Ledger>().balance(Ledger::COINS);
            spendLastMove(game);
            game.await("the offer", [] { return is<BonusLevelFailedIngame>(Bot::readyDialog()); });
            game.tap(BonusLevelFailedIngame::BUY_BUTTON);
            // The run's part ends as soon as the coins drop, while the bought item is still in
            // stock.
            game.await("the charge", [coins] { return context().get<Ledger>().balance(Ledger::COINS) < coins; });
        },
        [](Driver&) {
            // The kill proves something only if the item is bought and not yet used, so a count
            // other than 1 is reported.
            return context().get<Ledger>().itemCount(PLAY_ON) == 1 ? "" : "the play-on was used before the kill";
        }));

    const Value found = Harness::runApart(options, [](Harness& game) {
        enterBonusLevel(game);
        // Stock and coins are read before the last move, because the play-on may be used as soon
        // as the moves run out.
        const int stocked = context().get<Ledger>().itemCount(PLAY_ON);
        const double coins = context().get<Ledger>().balance(Ledger::COINS);
        spendLastMove(game);
        // Either outcome ends the wait, so a wrongly shown offer is reported as such and does not
        // turn into a timeout.
        game.await("the offer or the play-on", [] {
            return is<BonusLevelFailedIngame>(Bot::readyDialog()) || context().get<Ledger>().itemCount(PLAY_ON) == 0;
        });
        const bool isOffered = is<BonusLevelFailedIngame>(Bot::readyDialog());
        game.await("the moves", [] { return Main::userModel()->moves() > 0 || Bot::readyDialog(); });
        // The run hands its findings back as one value, and they are judged outside it.
        return Value::map({{"stocked", stocked},
                           {"offered", isOffered},
                           {"left", context().get<Ledger>().itemCount(PLAY_ON)},
                           {"charged", coins - context().get<Ledger>().balance(Ledger::COINS)},
                           {"moves", Main::userModel()->moves()}});
    });
    EXPECT_EQ(found["stocked"].toInt(), 1) << "what it bought waits in stock";
    EXPECT_FALSE(found["offered"].toBool()) << "the next offer of more moves uses it at once";
    EXPECT_EQ(found["left"].toInt(), 0) << "once";
    EXPECT_EQ(found["charged"].toInt(), 0);
    EXPECT_GT(found["moves"].toInt(), 0) << "and the level goes on";
}

} // namespace
} // namespace skyrowan
