/*
 * Buys a paid way to go on, kills the game after the charge, then starts it again to see that the
 * purchase is honoured once and charged once. A kill test has two stages: killOnceCharged plays,
 * buys and stops, then Harness::runApart plays on and returns its findings as a Value for the test
 * body to check. The fixture's save folder links the stages, so both must be started with the same
 * options. One further test plays a bought win out in a single run, with no kill.
 */
#include "engine/core/Scope.h"
#include "game/bank/dialogs/NoLivesMobile.h"
#include "game/board/TurnState.h"
#include "game/field/chips/BallTimebombMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/OwedWins.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"
#include "support/Kills.h"

namespace skyrowan {
namespace {

// Taken from GuaranteedWinPurchase, so that the checks read the very level it buys in and count
// from the coins it starts with.
constexpr int LEVEL = GuaranteedWinPurchase::LEVEL;
constexpr auto LEVEL_KEY = GuaranteedWinPurchase::LEVEL_KEY;
constexpr double COINS = GuaranteedWinPurchase::COINS;

/// When, after the purchase, the game is killed.
struct Kill {
    const char* when;
    /// Game seconds after the turn that charged the price reached the disk.
    double after;
};

// Googletest prints a parameter through this operator, so a failing case is named by its moment,
// such as "as it is paid", and not by its raw bytes.
std::ostream& operator<<(std::ostream& out, const Kill& kill) {
    return out << kill.when;
}

class GuaranteedWinKillTest : public testing::TestWithParam<Kill> {
protected:
    // Used for the run that is killed and for the one after it: the second finds the purchase only
    // because it opens the same folder.
    DriverOptions options() const { return {.boot = Boot::Nothing, .host = {.saveFolder = _folder.path()}}; }

    /// Plays the level to its last move, buys the guaranteed win and is killed before the level has ended.
    void buyAndDie(double after) const {
        killOnceCharged(
            options(), [](Driver& game) { GuaranteedWinPurchase::buy(game); },
            [after](Driver& game) {
                // With 0 the check follows the charge at once, with 1 the game plays a second
                // longer. Either way the level must still be running, since a win that had already
                // come would leave nothing owed to deliver.
                game.wait(after);
                return context().get<Server>().getIsGameStarted() ? "" : "the level ended before the kill";
            });
    }

    // Googletest builds a new fixture for each case, so no case sees the purchase of another,
    // while both runs of one case share the folder.
    TemporaryFolder _folder;
};

TEST_P(GuaranteedWinKillTest, AWinBoughtBeforeAKillIsDeliveredOnceAtTheLevelsNextPlayWithoutALife) {
    buyAndDie(GetParam().after);
    // The expectations stand outside the run, so whatever they need has to be put in the returned
    // map while the game is still up.
    const Value found = Harness::runApart(options(), [](Harness& game) {
        const Value relaunched = relaunchIntoOwedLevel(game, LEVEL, LEVEL_KEY, ShopMobile::ITEM_GUARANTEED_WIN);
        const int livesInLevel = Main::userModel()->lives();
        // Stays -1 if the goals never complete, so that the check for 15 moves fails instead of
        // passing on a leftover count.
        int movesAtCompletion = -1;
        Scope completion;
        // Listening has to start before the wait for the win, because the event comes on the way
        // to it. The moves are read inside the callback to catch their count at that moment and
        // not after the level has ended.
        completion.listen(context().bus(), GameEvents::TASK_GUARANTED_COMPLETE,
                          callback([&movesAtCompletion] { movesAtCompletion = Main::userModel()->moves(); }));
        game.await("the win", [] { return !context().get<Server>().getIsGameStarted(); });
        // The win pays the level's own reward too, so this is taken off the balance below. With a
        // reward of 20 the sum is COINS - 45 + 20 - 20, again COINS - 45; no reward counts as 0.
        const Ref<RewardContract> reward = LevelRewardHelper::getLevelReward(Realms::REGULAR, LEVEL, nullptr);
        return Value::map({{"relaunched", relaunched},
                           {"livesInLevel", livesInLevel},
                           {"movesAtCompletion", movesAtCompletion},
                           {"won", isWonInTheSave(LEVEL)},
                           {"coins", context().get<Ledger>().balance(Ledger::COINS) - (reward ? reward->coins : 0)},
                           {"units", context().get<Ledger>().itemCount(ShopMobile::ITEM_GUARANTEED_WIN)},
                           {"owed", OwedWins::owed(LEVEL_KEY).value_or(NOTHING_OWED)}});
    });
    // The nested map holds the state found on the relaunch, the outer one the state after the win.
    // Read in pairs they show the delivery: owed goes from 15 to NOTHING_OWED, units from 1 to 0,
    // won from false to true, while the coins stay equal.
    const Value& relaunched = found["relaunched"];
    EXPECT_EQ(relaunched["coins"].toInt(), COINS - 45) << "the price stays paid";
    EXPECT_FALSE(relaunched["won"].toBool());
    EXPECT_EQ(relaunched["owed"].toInt(), 15) << "the win is owed, with the moves of the offer";
    EXPECT_EQ(relaunched["units"].toInt(), 1) << "the goods of the purchase stand";
    EXPECT_EQ(found["livesInLevel"].toInt(), relaunched["lives"].toInt()) << "the delivering play takes no life";
    EXPECT_EQ(found["movesAtCompletion"].toInt(), 15) << "the goals complete as they would have after the purchase";
    EXPECT_TRUE(found["won"].toBool());
    EXPECT_EQ(found["coins"].toInt(), COINS - 45) << "nothing charged again";
    EXPECT_EQ(found["owed"].toInt(), NOTHING_OWED) << "delivered once";
    EXPECT_EQ(found["units"].toInt(), 0) << "and its goods spent with it";
}

TEST_P(GuaranteedWinKillTest, APlayerWithoutLivesIsStillLetIntoThePlayThatWasPaidFor) {
    buyAndDie(GetParam().after);
    const Value found = Harness::runApart(options(), [](Harness& game) {
        game.launchAtLevel(LEVEL);
        context().get<Ledger>().setLives(0, "test");
        // As the start dialog's button does.
        MapState::startGame(LevelHelper::getLevelData(LEVEL));
        // Looked up straight after startGame, before any wait, so a request for lives is seen at
        // the moment it would bar the way.
        const bool isAskedForLives = context().get<Dialogs>().getDialogByClass<NoLivesMobile>() != nullptr;
        // This wait must come first: the game also counts as not started before the level begins,
        // so the wait for the win alone could end at once.
        game.await("the level", [] { return context().get<Server>().getIsGameStarted(); });
        game.await("the win", [] { return !context().get<Server>().getIsGameStarted(); });
        return Value::map({{"askedForLives", isAskedForLives},
                           {"won", isWonInTheSave(LEVEL)},
                           {"owed", OwedWins::owed(LEVEL_KEY).value_or(NOTHING_OWED)}});
    });
    EXPECT_FALSE(found["askedForLives"].toBool());
    EXPECT_TRUE(found["won"].toBool());
    EXPECT_EQ(found["owed"].toInt(), NOTHING_OWED);
}

/// Buys the guaranteed win and plays the level out: what it owed is settled and its unit spent by the win.
TEST(GuaranteedWinTest, AWinBoughtAndPlayedOutOwesNothingAndKeepsNoUnit) {
    Harness game({.boot = Boot::Nothing});
    GuaranteedWinPurchase::buy(game);
    // The unit and the owed moves are read before the wait, while the win is still to come;
    // afterwards both are cleared.
    EXPECT_EQ(context().get<Ledger>().itemCount(ShopMobile::ITEM_GUARANTEED_WIN), 1);
    EXPECT_EQ(OwedWins::owed(LEVEL_KEY).value_or(NOTHING_OWED), 15);
    game.await("the win", [] { return !context().get<Server>().getIsGameStarted(); });
    EXPECT_TRUE(isWonInTheSave(LEVEL));
    EXPECT_EQ(context().get<Ledger>().itemCount(ShopMobile::ITEM_GUARANTEED_WIN), 0);
    EXPECT_EQ(OwedWins::owed(LEVEL_KEY).value_or(NOTHING_OWED), NOTHING_OWED);
}

INSTANTIATE_TEST_SUITE_P(Kills, GuaranteedWinKillTest,
                         testing::Values(Kill{"as it is paid", 0}, Kill{"while its moves are added", 1}));

/// A paid way to go on that only the offer sells: the level it is bought in, and how that level is lost.
struct StockedPlayOn {
    const char* what;
    int level;
    /// Lost to a kettle that boils over, else for want of moves.
    bool boilsOver;
    // The ledger's count of this item tells a play-on still in stock (1) from one already used
    // (0).
    int boosterId;
};

std::ostream& operator<<(std::ostream& out, const StockedPlayOn& paid) {
    return out << paid.what;
}

/// A kettle with one move to go, which the next spent move boils over.
void boilOver() {
    // The cell must hold a ball, which makes room for the kettle. The count is set to 1 before the
    // two events go out; they stand in for a spent move and the turn after it, without a swap on
    // the field.
    const GridPoint cell{4, 4};
    context().level().field->balls[cell]->destroy();
    const Ref<BallTimebombMobile> kettle = as<BallTimebombMobile>(ChipTypes::getChipByType(ChipTypes::TIMEBOMB, 1));
    context().level().field->addBall(cell, kettle);
    kettle->setMovesLeft(1);
    context().bus().dispatch(GameEvents::SWAP_BALL_SUCCESS);
    context().bus().dispatch(GameEvents::NEW_TURN_READY);
}

void lose(const StockedPlayOn& paid) {
    if (paid.boilsOver) {
        boilOver();
        return;
    }
    // Count and state are set before moveEnd, so that the call finds no moves left and the turn
    // idle.
    Main::userModel()->setMoves(0);
    TurnState::ofLevel().setState(GameStates::IDLE);
    context().level().field->moveEnd();
}

class PlayOnKillTest : public testing::TestWithParam<StockedPlayOn> {
protected:
    TemporaryFolder _folder;
};

TEST_P(PlayOnKillTest, APlayOnBoughtBeforeAKillGoesOnTheNextLossOfItsKindWithoutAnotherCharge) {
    const StockedPlayOn& paid = GetParam();
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = _folder.path()}};
    // A fatal failure inside a helper only returns from that helper; this macro ends the test too,
    // so the second run never starts from a purchase that failed.
    ASSERT_NO_FATAL_FAILURE(killOnceCharged(
        options,
        [&paid](Driver& game) {
            game.launchIntoLevel(paid.level);
            game.await("the first turn", isTurnReady);
            // A known balance makes the charge visible: any fall below COINS is the price being
            // taken.
            context().get<Ledger>().settle(Ledger::COINS, COINS, "test");
            lose(paid);
            game.await("the offer", [] { return readyOffer() != nullptr; });
            game.tap(readyOffer()->view()->getDisplayByName(PlayOnDialog::MAIN_BUTTON_NAME).get());
            game.await("the charge", [] { return context().get<Ledger>().balance(Ledger::COINS) < COINS; });
        },
        [&paid](Driver&) {
            // The unit must still be in stock at the kill, or the next run would have nothing left
            // to use.
            return context().get<Ledger>().itemCount(paid.boosterId) == 1 ? "" : "the play-on was used before the kill";
        }));

    const Value found = Harness::runApart(options, [&paid](Harness& game) {
        game.launchAtLevel(paid.level);
        // Coins and stock are read before the level is entered, so they show what the save kept
        // and not what the second loss changed.
        const double coins = context().get<Ledger>().balance(Ledger::COINS);
        const int stocked = context().get<Ledger>().itemCount(paid.boosterId);
        game.enterLevel(paid.level);
        game.await("the first turn", isTurnReady);
        lose(paid);
        // Either outcome ends the wait, so a play-on wrongly offered for sale again is recorded as
        // "offered" just below.
        game.await("the play-on or its offer", [&paid] {
            return context().get<Ledger>().itemCount(paid.boosterId) == 0 || readyOffer() != nullptr;
        });
        const bool isOffered = readyOffer() != nullptr;
        // The offer must be gone by now, which is why its presence was noted before this wait.
        game.await("the level resumed", [] {
            return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !readyOffer() &&
                   !context().get<Dialogs>().currentDialog();
        });
        return Value::map({{"paid", COINS - coins},
                           {"stocked", stocked},
                           {"offered", isOffered},
                           {"charged", coins - context().get<Ledger>().balance(Ledger::COINS)},
                           {"left", context().get<Ledger>().itemCount(paid.boosterId)},
                           {"moves", Main::userModel()->moves()}});
    });
    EXPECT_GT(found["paid"].toInt(), 0) << "the price stays paid";
    EXPECT_EQ(found["stocked"].toInt(), 1) << "what it bought waits in stock";
    EXPECT_FALSE(found["offered"].toBool()) << "the next loss of its kind uses it at once";
    EXPECT_EQ(found["charged"].toInt(), 0);
    EXPECT_EQ(found["left"].toInt(), 0) << "once";
    EXPECT_GT(found["moves"].toInt(), 0) << "and the level goes on";
}

// Loss and item belong together: running out of moves uses 128, the kettle uses 111. Mismatched,
// the second loss would not use up the counted item.
INSTANTIATE_TEST_SUITE_P(Kills, PlayOnKillTest,
                         testing::Values(StockedPlayOn{"extra moves", LEVEL, false, 128},
                                         StockedPlayOn{"the kettle's time", 107, true, 111}));

} // namespace
} // namespace skyrowan
