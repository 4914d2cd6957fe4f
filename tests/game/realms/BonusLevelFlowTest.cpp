/*
 * Plays bonus levels through the real manager, server, save and dialogs, and checks what each play
 * costs and pays. Plays start by two routes: playRate and endWith ask the server directly, while
 * enterLevel goes through the manager and the goals dialog to a board that takes moves. Money is
 * read in two places, the save's coins and the balance on the screen, and most checks compare them
 * with a `before` reading taken after the launch and the grant. A second fixture puts the win
 * message on the stage alone and counts how often it completes.
 */
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/level/screen/win/BonusLevelWinInGameAnimation.h"
#include "game/player/AppUserModel.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/BonusLevelFixture.h"
#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/dialogs/BonusLevelComplete.h"
#include "game/realms/dialogs/BonusLevelFailed.h"
#include "game/realms/dialogs/BonusLevelFailedIngame.h"
#include "game/realms/dialogs/BonusLevelStart.h"
#include "game/realms/managers/BonusLevelShopHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/goals/flow/WinFlow.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

// Adds the on-screen route to the fixture. The order is launchAt, then a grant where the rate
// costs coins, then enterLevel, and only then spendLastMove, because the helpers read the current
// level and the board.
class BonusLevelFlowTest : public BonusLevelFixture {
protected:
    /// Through the manager, as the start dialog plays, into the level and past its goals.
    void enterLevel(const std::string& rate) {
        // The rate is passed by its key as a string. The play goes on over later frames, so the
        // goals dialog has to be awaited before it can be closed.
        BonusLevelManager::onPlayBonusLevel(rate);
        await("the goals", [] { return is<BonusGameTasksDialog>(Bot::readyDialog()); });
        shown<BonusGameTasksDialog>()->closeDialog();
        // Three things must hold together before a test may act: the level is initialized, the
        // turn takes input, and no dialog lies over the board. A move tried earlier could be lost.
        await("the first turn", [] {
            return context().level().initialized && !TurnState::ofLevel().inputBlocked() && !Bot::readyDialog();
        });
    }

    /// Spends the last move with the score at `score`.
    void spendLastMove(int score) {
        // Score and moves are set before the bot plays, so its single move is the last one and the
        // level ends with at least a known score behind it.
        ScoresManager::setCurrent(score);
        Main::userModel()->setMoves(1);
        Bot bot(*this, Bot::Style::Goal, 1, true);
        // The bot is asked again until it reports a move, since the board may not accept one at
        // the first try.
        await("a move", [&bot] { return bot.tryMove(); });
    }

    // The index counts from zero, so threshold(1) is the score of the second star. It reads the
    // current level, so it is valid only once a level has been entered.
    static int threshold(int index) { return context().flags().currentLevel->scores().at(index); }
};

// Walks one rate through all its outcomes at the server: three wins, a loss and a win with no
// prize listed. The save is checked after the bet and again after the end, because the bet is
// taken at the start and the prize is added at the end.
TEST_F(BonusLevelFlowTest, RateTenCostsTenAndPaysFiveTwentyFiveAndEightyByStars) {
    launchAt();
    grant(500);
    // `before` is read anew in each round. The net changes are -10 + 5 = -5, then -10 + 25 = +15,
    // then -10 + 80 = +70.
    for (const auto& [stars, prize] : {std::pair{1, 5}, {2, 25}, {3, 80}}) {
        const double before = savedCoins();
        const Value play = playRate(10);
        ASSERT_TRUE(Answer::isSuccess(play));
        EXPECT_EQ(Answer::field(play, "coin").toNumber(), before - 10);
        EXPECT_EQ(savedCoins(), before - 10);
        // The server draws the level, so the thresholds are taken from the level in its answer and
        // not written down here.
        const std::vector<int> thresholds = LevelInfo::getLevelInfoByObject(Answer::field(play, "data"))->scores();
        // The end counts only thresholds strictly below the score, so one point more is needed.
        // With thresholds of 100, 200 and 300, two stars need 201, while 200 would be paid as one.
        const Value end = endWith(thresholds.at(stars - 1) + 1);
        EXPECT_EQ(Answer::field(Answer::field(end, "reward"), "coins").toNumber(), prize) << stars;
        EXPECT_EQ(Answer::field(Answer::field(end, "reward"), "stars").toInt(), stars);
        EXPECT_EQ(savedCoins(), before - 10 + prize) << "the prize raises the save's coins";
    }
    const double before = savedCoins();
    playRate(10);
    EXPECT_TRUE(Answer::field(endWith(0), "reward").isNull()) << "a loss pays nothing";
    EXPECT_EQ(savedCoins(), before - 10);

    // A prize list without the stars reached pays nothing, and a win of nothing brings no reward to show.
    BonusLevelConfigWrapper::config()["rates"]["10"].set("coin", Value::list({5}));
    const Value play = playRate(10);
    const std::vector<int> thresholds = LevelInfo::getLevelInfoByObject(Answer::field(play, "data"))->scores();
    // The score passes the third threshold, but the list now holds a single prize. The reward is
    // null, not a reward of zero coins.
    EXPECT_TRUE(Answer::field(endWith(thresholds.at(2) + 1), "reward").isNull());
    // Two bets have been paid since `before` was read, one for the lost play and one for this win
    // without a prize.
    EXPECT_EQ(savedCoins(), before - 20);
}

// Buys the play-on straight from the shop, without a board, to compare what the save pays at each
// step with the price that the answer announces for the following one.
TEST_F(BonusLevelFlowTest, PlayOnsOfRateTenCostTheirStepsAndGiveFiveMoves) {
    launchAt();
    grant(500);
    ASSERT_TRUE(Answer::isSuccess(playRate(10)));
    BonusLevelManager::onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_LOBBY);
    std::vector<double> paid;
    std::vector<int> next;
    for (int step = 0; step < 5; ++step) {
        const double before = savedCoins();
        Value reply;
        // Item 131 is the play-on of the rate 10. The last argument is the number of play-ons
        // already bought, and it selects the price.
        context().get<Shop>().buyItem(131, 1, callback([&reply](const Value& answer) { reply = answer; }),
                                      "LevelFailedIngame", Shop::TYPE_IN_GAME, 0, step);
        wait(0.5);
        ASSERT_TRUE(Answer::isSuccess(reply)) << step;
        paid.push_back(before - savedCoins());
        next.push_back(Answer::field(reply, "next").toInt());
    }
    // `paid` is measured on the save and `next` comes from the answer, so the second list runs one
    // step ahead: step 3 still costs 25 and announces 15. At step 4 the prices have run out, and
    // the last one, 15, is announced again.
    EXPECT_EQ(paid, (std::vector<double>{25, 25, 25, 25, 15}));
    EXPECT_EQ(next, (std::vector<int>{25, 25, 25, 15, 15}));
    // Ends the play that playRate began, since a game still marked as started keeps another from
    // starting.
    endWith(0);
}

// The same purchase made by hand in the offer. Two rounds in one level show that the offer comes
// back when the bought moves are spent too.
TEST_F(BonusLevelFlowTest, APlayOnBoughtWhenTheMovesRunOutAddsFiveMovesAtTheStepsPrice) {
    launchAt();
    grant(500);
    enterLevel("10");
    for (const double price : {25, 25}) {
        // Ten points past the second star do not spare the player the offer: running out of moves
        // brings it up at this score as well.
        spendLastMove(threshold(1) + 10);
        await("the offer", [] { return is<BonusLevelFailedIngame>(Bot::readyDialog()); });
        const double before = savedCoins();
        tap(BonusLevelFailedIngame::BUY_BUTTON);
        // The last move left none, so exactly five on the counter means that one purchase was
        // applied once. The dialog must be gone too, or the next round could not move.
        await("five more moves", [] { return Main::userModel()->moves() == 5 && !Bot::readyDialog(); });
        EXPECT_EQ(before - savedCoins(), price);
    }
    // This count is the step for the next price, so it has to grow with each purchase.
    EXPECT_EQ(BonusLevelShopHelper::playonsCount(), 2);
}

// Follows the free rate after a play: it costs nothing, leaves the list of rates, and starts a
// countdown that is told by events.
TEST_F(BonusLevelFlowTest, TheFreeRateWaitsItsPeriodAndItsTimerRunsTenSecondsLonger) {
    launchAt();
    const double before = savedCoins();
    ASSERT_TRUE(Answer::isSuccess(playRate(0)));
    EXPECT_EQ(savedCoins(), before);
    std::vector<int> ticks;
    // The listener is added before the user is updated, so that the first tick of the countdown is
    // not missed.
    context().bus().addEventListener(BonusLevelManager::BONUS_LEVEL_FREE_TIMER_UPDATE_EVENT,
                                     callback([&ticks](const Value& left) { ticks.push_back(left.toInt()); }));
    // endWith runs first, and its answer is handed to updateUser. The rates and the waiting time
    // read below are those after this update.
    Main::updateUser(endWith(0));
    EXPECT_EQ(BonusLevelManager::getAvailableRateKeys(), (std::vector<std::string>{"10", "20", "30", "100"}));
    // The wait is in seconds: 259200 is 3 days of 86400 seconds.
    EXPECT_EQ(BonusLevelManager::timeToFreeBonusLevel(), 259200);
    wait(2.5);
    ASSERT_GE(ticks.size(), 2u);
    // The events count down from the period plus a gap, and the first one comes when a second has
    // already passed. With the gap of ten seconds that the test's name gives, the first ticks are
    // 259209 and 259208.
    EXPECT_EQ(ticks[0], 259200 + BonusLevelManager::FREE_BET_TIME_GAP - 1);
    EXPECT_EQ(ticks[1], ticks[0] - 1);
}

// When no level can be drawn, the play must be undone completely: no charge, no locker on the
// dialogs, no game marked as started, and no free play used up.
TEST_F(BonusLevelFlowTest, APlayWithoutALevelChargesNothingAndLeavesEveryKindOfLevelPlayable) {
    launchAt();
    grant(500);
    // Setting a value through `rates` changes the configuration itself, although the variable is
    // const, and the draw relies on that below.
    const Value rates = BonusLevelConfigWrapper::config()["rates"];
    for (const char* rate : {"0", "20"}) {
        // Both lists are replaced, because the draw takes one or the other depending on the
        // player's progress and wins.
        rates[rate].set("lvls", Value::list({99}));
        rates[rate].set("easy", Value::list({99}));
    }
    // The free rate was played once, long enough ago to be back.
    const Ref<PlayerStatData> stats = context().get<PlayerStats>().getPlayerStatsData();
    stats->bonusLevelPlayTimestamps["0"] = 1;
    context().get<PlayerStats>().savePlayerStatsData(stats);
    const double before = savedCoins();
    // The two rates are tried one after the other in the same session, so anything the first
    // failure left behind would show in the second.
    for (const char* rate : {"0", "20"}) {
        BonusLevelManager::onPlayBonusLevel(rate);
        wait(1);
        EXPECT_EQ(savedCoins(), before) << rate;
        EXPECT_EQ(shownCoins(), before) << rate;
        EXPECT_FALSE(context().get<Dialogs>().isLocked()) << rate;
        EXPECT_FALSE(context().get<Server>().getIsGameStarted()) << rate;
        EXPECT_FALSE(context().flags().isBonusLevel);
    }
    // Had the failed play been stamped as a free play, close to the whole period would be left
    // here instead of zero.
    EXPECT_EQ(BonusLevelBackend::getTimeToFreeBonusLevel(context().get<GameSave>().startGameContract()->bonusLevel), 0)
        << "the free rate is still there";

    Value regular;
    context().get<Server>().playGame(callback([&regular](const Value& answer) { regular = answer; }), 8, {}, "Lobby");
    EXPECT_TRUE(Answer::isSuccess(regular)) << "a main-map level";
    // The regular game is ended before the bonus play is tried, because a started game would
    // refuse it.
    context().get<Server>().endGame(nullptr, 0, "", "Lobby");
    EXPECT_TRUE(Answer::isSuccess(playRate(10))) << "a bonus level of another rate";
    endWith(0);
}

// The opposite case to a missing level: here another game is in progress, and the bonus play has
// to be turned away before it locks the dialogs or takes the bet.
TEST_F(BonusLevelFlowTest, APlayWhileAGameIsMarkedStartedShowsNoLockerAndChargesNothing) {
    launchAt();
    grant(500);
    // Only the mark of a started game is needed, so the answer is not listened to.
    context().get<Server>().playGame(nullptr, 8, {}, "Lobby");
    ASSERT_TRUE(context().get<Server>().getIsGameStarted());
    const double before = savedCoins();
    BonusLevelManager::onPlayBonusLevel("10");
    wait(1);
    EXPECT_FALSE(context().get<Dialogs>().isLocked());
    EXPECT_EQ(savedCoins(), before);
    context().get<Server>().endGame(nullptr, 0, "", "Lobby");
}

// Compares the two ways of counting stars. The preview counts a threshold as reached when the
// score equals it, while the end demands a higher score.
TEST_F(BonusLevelFlowTest, ThePreviewCountsAnEqualScoreAndStopsAtThreeStars) {
    launchAt();
    BonusLevelManager::onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_LOBBY);
    ASSERT_EQ(BonusLevelManager::currentRateKey(), "0");
    const auto level = make<LevelInfo>();
    // The fourth threshold is there to show the limit: 450 passes all four, yet the prize stays at
    // the 20 of three stars.
    level->setScores({100, 200, 300, 400});
    context().flags().currentLevel = level;
    for (const auto& [score, prize] : {std::pair{99, 0}, {100, 3}, {250, 6}, {300, 20}, {450, 20}}) {
        EXPECT_EQ(BonusLevelManager::getCurrentPrize(score), prize) << score;
    }
    BonusLevelManager::getRates().set("0", Value::list({3, 6}));
    // With only two prizes listed, three stars give 0. The preview does not fall back to the 6 of
    // two stars.
    EXPECT_EQ(BonusLevelManager::getCurrentPrize(300), 0) << "a list without a three-star prize";

    // The end counts more strictly: a score equal to the third threshold is paid as two stars.
    BonusLevelBackend::playBonusLevel("0", context().get<GameSave>().startGameContract()->bonusLevel);
    // The rate is started first and the level picked second. The count below needs the level, and
    // the prize needs the rate.
    BonusLevelBackend::onLevelPicked(level);
    // 300 is above 100 and 200 but only equal to the third threshold, so it counts two stars and
    // pays 6, where the full list would have previewed 20.
    EXPECT_EQ(BonusLevelBackend::getPrizeForStars(BonusLevelBackend::getLevelStarsCount(300)), 6);
}

// Follows one win through both balances. The save has the prize as soon as the level ends, but the
// screen holds it back until the dialog closes. Starting from 500, the save goes to 490 and then
// 570, while the screen stays at 490 until the close.
TEST_F(BonusLevelFlowTest, AWinPaysOnceAndTheBalanceShownLeavesThePrizeOutUntilTheDialogCloses) {
    launchAt();
    grant(500);
    const double before = savedCoins();
    // Money of a level played before counts no more in the wager's.
    context().get<Reports>().storageData().spendMoney(7);
    enterLevel("10");
    EXPECT_EQ(shownCoins(), before - 10);
    EXPECT_EQ(context().get<Reports>().storageData().spend(), 0);
    const auto moves = dynamic_cast<DialogView*>(find<StateView>()->panels()->getPanelView("MovesPanel"));
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->getTextFieldByName("background.levelTitle")->text(), "Lucky Bet") << "not a level of the map";
    // Every goal met, with a score past the third star.
    WinFlow::debugEndGame(true);
    await("the complete dialog", [] { return is<BonusLevelComplete>(Bot::readyDialog()); });
    EXPECT_EQ(savedCoins(), before - 10 + 80);
    // The screen still shows the balance after the bet, 80 less than the save, so the prize can be
    // added before the player's eyes.
    EXPECT_EQ(shownCoins(), before - 10);
    ASSERT_TRUE(shown<BonusLevelComplete>());
    shown<BonusLevelComplete>()->closeDialog();
    await("the next start dialog", [] { return is<BonusLevelStart>(Bot::readyDialog()); });
    EXPECT_EQ(shownCoins(), before - 10 + 80);
    EXPECT_EQ(savedCoins(), before - 10 + 80);
    EXPECT_EQ(shown<BonusLevelStart>()->currentRateKey(), "20") << "the next rate up";
}

// Covers the race between the held-back prize and a fresh balance that already includes it.
TEST_F(BonusLevelFlowTest, AnAnswerThatLandsWhileTheCompleteDialogShowsLeavesThePrizeCountedOnce) {
    launchAt();
    grant(500);
    const double before = savedCoins();
    enterLevel("10");
    WinFlow::debugEndGame(true);
    await("the complete dialog", [] { return is<BonusLevelComplete>(Bot::readyDialog()); });
    // A slow server's answer to an earlier request brings the save's balance, the prize in it.
    Main::updateUser(Value(context().get<GameSave>().startGameContract()));
    shown<BonusLevelComplete>()->closeDialog();
    await("the next start dialog", [] { return is<BonusLevelStart>(Bot::readyDialog()); });
    // Starting from 500 the result must be 570. Adding the prize once more on top of the refreshed
    // balance would show 650.
    EXPECT_EQ(shownCoins(), before - 10 + 80);
    EXPECT_EQ(savedCoins(), before - 10 + 80);
}

// Takes the losing path to its end: the offer is declined, the failed dialog follows, and its
// retry button leads back to the start dialog.
TEST_F(BonusLevelFlowTest, ALostBonusLevelOffersTheBetAgain) {
    launchAt();
    grant(500);
    const double before = savedCoins();
    enterLevel("20");
    // A score of zero passes no threshold, so no prize can blur the check of the coins.
    spendLastMove(0);
    await("the offer", [] { return is<BonusLevelFailedIngame>(Bot::readyDialog()); });
    tap(BonusLevelFailedIngame::CLOSE_BUTTON);
    await("the failed dialog", [] { return is<BonusLevelFailed>(Bot::readyDialog()); });
    // Only the bet of 20 is gone. Declining the offer costs nothing more.
    EXPECT_EQ(savedCoins(), before - 20);
    EXPECT_FALSE(context().flags().isBonusLevel);
    tap(BonusLevelFailed::RETRY_BUTTON);
    await("the start dialog again", [] { return is<BonusLevelStart>(Bot::readyDialog()); });
    EXPECT_EQ(BonusLevelManager::lastEntryPoint(), BonusLevelEnum::ENTRY_POINT_RETRY);
}

// A purchase refused by the save must leave everything as it was: the offer open, the level
// waiting, and the count of play-ons at zero.
TEST_F(BonusLevelFlowTest, ARefusedPlayOnKeepsTheOfferWithItsButtonsAndTellsTheLevelNothing) {
    launchAt();
    grant(500);
    enterLevel("10");
    // The device's save cannot pay what the screen's balance promises: a change that reached the save past the ledger
    // is told to nobody.
    context().get<GameSave>().startGameContract()->game->currency = 5;
    int answers = 0;
    bool wentOn = true;
    // The offer is opened directly with a callback of the test's own, so the answers that the
    // level would receive can be counted.
    BonusLevelManager::showBonusLevelFailedIngame(callback([&](bool proceed, bool, bool, bool, int) {
                                                      ++answers;
                                                      wentOn = proceed;
                                                  }),
                                                  false, false, false, true);
    await("the offer", [] { return is<BonusLevelFailedIngame>(Bot::readyDialog()); });
    tap(BonusLevelFailedIngame::BUY_BUTTON);
    wait(2);
    EXPECT_TRUE(is<BonusLevelFailedIngame>(Bot::readyDialog())) << "still offered, and touchable";
    // The level may be answered only once the offer is settled. An answer at the refusal would
    // move it on beneath an open dialog.
    EXPECT_EQ(answers, 0);
    // A refused purchase does not move the price on to the next step.
    EXPECT_EQ(BonusLevelShopHelper::playonsCount(), 0);
    tap(BonusLevelFailedIngame::CLOSE_BUTTON);
    // Closing gives the one answer, and it says not to go on.
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }, 5));
    EXPECT_FALSE(wentOn);
}

// Showing and playing are two separate gates. At level 4 the panel is visible, but touching it
// only brings an alert that names level 5.
TEST_F(BonusLevelFlowTest, BeforeItsLevelThePanelShowsAndTellsWhenTheBonusLevelOpens) {
    launchAt(4);
    EXPECT_TRUE(BonusLevelManager::isShowBonusLevelAvailable());
    EXPECT_FALSE(BonusLevelManager::isPlayBonusLevelAvailable());
    BonusLevelManager::onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_LOBBY, true);
    await("the alert", [] { return AlertMobile::isShowing(); });
    EXPECT_THAT(shown<AlertMobile>()->view()->getTextFieldByName(AlertMobile::DESCRIPTION_TF_NAME)->text(),
                testing::HasSubstr("5"));
}

// The launch at 6 means level 5 is already won, which is the state right after the win that opens
// the bonus level.
TEST_F(BonusLevelFlowTest, WinningTheLevelThatOpensItOffersTheLowestRate) {
    launchAt(6);
    BonusLevelManager::onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_WIN);
    // The completion of level 5 replaces the entry point just set: the test finds it as the first
    // opening, not as an ordinary win.
    BonusLevelManager::onRegularLevelComplete(5);
    await("the start dialog", [] { return is<BonusLevelStart>(Bot::readyDialog()); });
    EXPECT_EQ(BonusLevelManager::lastEntryPoint(), BonusLevelEnum::ENTRY_POINT_FIRST);
    EXPECT_EQ(shown<BonusLevelStart>()->currentRateKey(), "0");
}

/// A win message on the stage, whose completion is counted.
class BonusWinMessageTest : public BonusLevelFixture {
protected:
    // Changes one animation setting, plays the message and returns how often it completed. The
    // setting is changed before the message is made, so that the message finds it whenever it
    // reads it.
    int showMessage(const std::string& key, const std::string& value, double seconds) {
        launchAt();
        Config::getAnimationConfig("BonusLevelWinInGameAnimation").set(key, value);
        const auto message = make<BonusLevelWinInGameAnimation>();
        message->setParams(Value::map({{"prize", 80}}));
        int completions = 0;
        message->setOnComplete(callback([&completions] { ++completions; }));
        MobileRoot::instance().addChild(message);
        message->play();
        // The result of the wait is ignored on purpose of the return value: after a timeout the
        // count is 0, and the caller's comparison with 1 fails.
        waitUntil([&] { return completions > 0; }, seconds);
        return completions;
    }
};

// A missing skeleton must not hold up the game: the message still completes, exactly once.
TEST_F(BonusWinMessageTest, BonesThatNeverComeLeaveTheShowToRunWithoutThem) {
    EXPECT_EQ(showMessage("skeletonName", "skeletonThatIsNotThere", 15), 1);
    faults().take();
}

// An unknown animation would never report its end, so the message has to complete without waiting
// for it.
TEST_F(BonusWinMessageTest, ANameThatTheSkeletonLacksEndsTheMessageAtOnce) {
    EXPECT_EQ(showMessage("animationName", "aDanceThatIsNotThere", 8), 1);
}

} // namespace
} // namespace skyrowan
