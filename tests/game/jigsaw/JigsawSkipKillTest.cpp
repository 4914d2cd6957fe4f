/*
 * Two runs of the game work on one save folder. The first buys a skip in a dealt jigsaw and is
 * killed once the coins have been taken but before the win is booked. The second launches again
 * into the same level, waits for the owed win to be delivered and returns what it found as one
 * Value. The expectations then compare the state right after the relaunch with the state after the
 * win.
 */
#include "engine/display/Button.h"
#include "game/jigsaw/dialogs/SkipJigsawGame.h"
#include "game/jigsaw/panels/SkipJigsawPanelController.h"
#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/levels/OwedWins.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/JigsawHands.h"
#include "playtest/driver/Search.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "support/Kills.h"

namespace skyrowan {
namespace {

/// A jigsaw level of the main map.
constexpr int LEVEL = 19;
// The key under which the owed win of LEVEL is looked up, so the two constants have to change
// together.
constexpr auto LEVEL_KEY = "Lobby19";
// The purse is set to exactly this before the purchase, so a lower balance means that the price
// was taken.
constexpr double COINS = 200;

TEST(JigsawSkipKillTest, ASkipBoughtBeforeAKillFinishesTheJigsawOnceAtItsNextPlayWithoutALife) {
    // Declared first, so that the folder outlives both runs, which find the same save through the
    // options.
    const TemporaryFolder folder;
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    ASSERT_NO_FATAL_FAILURE(killOnceCharged(
        options,
        [](Driver& game) {
            game.launchIntoLevel(LEVEL);
            game.await("the dealt pieces", [] { return JigsawHands::isReady(); });
            context().get<Ledger>().settle(Ledger::COINS, COINS, "test");
            // Half a second past the panel's own delay, or there may be no button to look up yet.
            game.wait(SkipJigsawPanelController::SHOW_DELAY + 0.5);
            StatePanels& panels = *JigsawHands::screen()->panels();
            game.tap(Search(panels.getPanelView(SkipJigsawPanelController::PANEL_NAME)).topmost<Button>());
            game.await("the skip's question", [] { return is<SkipJigsawGame>(Bot::readyDialog()); });
            game.tap("interactiveLayer.buttonSkip");
            game.await("the charge", [] { return context().get<Ledger>().balance(Ledger::COINS) < COINS; });
        },
        // The pieces have not glided into place yet.
        [](Driver&) { return context().get<Server>().getIsGameStarted() ? "" : "the level ended before the kill"; }));

    const Value found = Harness::runApart(options, [](Harness& game) {
        const Value relaunched = relaunchIntoOwedLevel(game, LEVEL, LEVEL_KEY, ShopMobile::ITEM_SKIP_JIGSAW);
        // Read before the win is awaited, so that nothing the win does to the lives can blur the
        // comparison.
        const int livesInLevel = Main::userModel()->lives();
        game.await("the win", [] { return !context().get<Server>().getIsGameStarted(); });
        return Value::map({{"relaunched", relaunched},
                           {"livesInLevel", livesInLevel},
                           {"won", isWonInTheSave(LEVEL)},
                           {"coins", context().get<Ledger>().balance(Ledger::COINS)},
                           {"units", context().get<Ledger>().itemCount(ShopMobile::ITEM_SKIP_JIGSAW)},
                           {"owed", OwedWins::owed(LEVEL_KEY).value_or(NOTHING_OWED)}});
    });
    const Value& relaunched = found["relaunched"];
    EXPECT_LT(relaunched["coins"].toInt(), COINS) << "the price stays paid";
    EXPECT_FALSE(relaunched["won"].toBool());
    EXPECT_EQ(relaunched["owed"].toInt(), 0) << "the skip is owed, with no moves";
    EXPECT_EQ(relaunched["units"].toInt(), 1) << "the goods of the purchase stand";
    EXPECT_EQ(found["livesInLevel"].toInt(), relaunched["lives"].toInt()) << "the delivering play takes no life";
    EXPECT_TRUE(found["won"].toBool());
    // At least as many rather than equal: the win may add coins, but the price must not be taken
    // twice.
    EXPECT_GE(found["coins"].toInt(), relaunched["coins"].toInt()) << "nothing charged again";
    EXPECT_EQ(found["owed"].toInt(), NOTHING_OWED) << "delivered once";
    EXPECT_EQ(found["units"].toInt(), 0) << "and its goods spent with it";
}

} // namespace
} // namespace skyrowan
