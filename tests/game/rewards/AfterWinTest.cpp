/*
 * Plays out what follows a won or lost level in a running game: the result dialog, rewards,
 * prizes, unlocked boosters, the next episode and the way back to the map. A case launches with a
 * number of levels already won, wins or stages a result, presses through the dialogs in their
 * order and then compares the save with the balances on screen. The two differ on purpose while a
 * reward is being presented: the save is paid at once, and the player's model holds the amount
 * back until it has flown in. Many cases therefore check that an amount is counted exactly once.
 */
#include "engine/display/text/TextField.h"
#include "foundation/Log.h"
#include "game/bank/dialogs/ComingSoonMobile.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/level/dialogs/BoosterUnlockedMobile.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/dialogs/LevelStartRewardHelper.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/map/markers/NodeView.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/LevelRewardHelper.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/player/save/GameSave.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/PrizeDialog.h"
#include "game/rewards/PrizeHelper.h"
#include "game/rewards/RewardBoxMobile.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/quests/RewardsQuestPopup.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shop/OfferManager.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

// The launches here start with 100 coins and 20 soft currency, and the expected sums build on
// these numbers.
class AfterWinTest : public RunningGame {
protected:
    void press(DialogMobile* dialog, std::string_view button) {
        // The button is looked up below the dialog's interactiveLayer; a nested one is given as a
        // path, such as "upPanel.buttonClose".
        tap(dialog->view()->getDisplayByName(fmt::format("interactiveLayer.{}", button)));
    }

    // The returned Value shares its content with the game's settings, so a set or erase made
    // through it changes what the game reads. The cases edit it after the launch and before the
    // win that depends on it.
    static Value platformSettings() { return Config::getGameSettingsConfig("platform_settings"); }

    /// As after a first win that paid 12 coins and 5 soft currency: the save has them, and the answer held them back
    /// from the balances shown.
    Ref<NodeDialogCombined> showNodeWithReward(const char* levels) {
        context().one<LevelStartRewardHelper>().setReward(
            {make<ItemData>(ItemData::REWARD_TYPE_COINS, 12), make<ItemData>(ItemData::REWARD_TYPE_SOFT, 5)});
        // Held amounts are taken off the balance shown. After the grant the save has 112 coins, 12
        // of them are held, and the player still sees 100. Holding first keeps the reward from
        // showing before the dialog presents it.
        player().holdCoins(12);
        player().holdSoftCurrency(5);
        Ledger::Trade("test").grant(Ledger::COINS, 12).grant(Ledger::SOFT, 5).commit();
        context().get<Dialogs>().addDialog(make<NodeDialogCombined>(), -1,
                                           make<NodeData>(Value::map({{"levels", Json::parse(levels)}})));
        return awaitDialog<NodeDialogCombined>();
    }

    static void expectRewardShownOnce() {
        // 100 + 12 coins and 20 + 5 soft currency. A second credit would give 124 and 30, and a
        // hold that was never released would leave the last two checks above 0.
        EXPECT_EQ(player().balance(), 112);
        EXPECT_EQ(player().softCurrency(), 25);
        EXPECT_EQ(player().heldCoins(), 0);
        EXPECT_EQ(player().heldSoftCurrency(), 0);
    }
};

TEST_F(AfterWinTest, AFirstWinPaysItsRewardAndLeadsToTheNextStartDialog) {
    launchAfter(2);
    // Gives level 3 a known reward, so that the sums below do not hang on the shipped settings: 4
    // coins take 100 to 104, and two pieces of item 120 are added.
    platformSettings()["levelsRewards"]["Lobby"].set("3", Json::parse(R"([{"coins": 4}, {"id": 120, "count": 2}])"));
    win(3);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    // Level 3 also brings the daily wheel.
    press(awaitDialog<DailyBonusMobile>(), "upPanel.buttonClose");
    awaitDialog<LevelStartMobile>();
    EXPECT_EQ(context().flags().currentLevel->id(), 4);
    EXPECT_EQ(saved().currency, 104);
    EXPECT_EQ(player().balance(), 104);
    EXPECT_EQ(owned(120), 2);

    // Clears the start dialog of level 4, so that the dialogs awaited next belong to the repeated
    // win.
    context().get<Dialogs>().hideAllDialogs(true);
    win(3);
    awaitDialog<LevelCompleteMobile>();
    // Level 3 was already won, so this win is not a new one and the count of item 120 stays at 2.
    EXPECT_FALSE(LevelWinHelper::isNewLevelComplete());
    EXPECT_EQ(owned(120), 2);
}

TEST_F(AfterWinTest, ASweetLevelsSoftCurrencyFliesIntoItsBalanceOnceAndIsPaidOnce) {
    launchAfter(2);
    LevelInfo& level = *LevelHelper::getLevelById(3, Realms::REGULAR);
    // The type is a set of bits; the flag is added with an OR so that the level keeps the tasks it
    // has.
    level.setType(level.type() | TaskFlags::TASK_FLAG_GAME_SOFT_CURRENCY);
    level.setSoftCurrency(50);
    win(3);
    const auto dialog = awaitDialog<LevelCompleteMobile>();
    EXPECT_EQ(dialog->customViewName(), "LevelCompleteSoftCurrency");
    // The save has 20 + 50 = 70 as soon as the result shows, while the balance on screen still
    // reads 20.
    EXPECT_EQ(saved().soft, 70);
    // The balance as each frame shows it, from the result to the dialog's end.
    std::vector<double> shown;
    bool landedInFlight = false;
    // Records a value only when it differs from the last one, so the list holds the steps of the
    // balance and not a value per frame. Whether the dialog was still up is noted with each step,
    // and the last step decides.
    const auto sample = [&] {
        if (shown.empty() || shown.back() != player().softCurrencyToDisplay()) {
            shown.push_back(player().softCurrencyToDisplay());
            landedInFlight = dialog->isShown();
        }
    };
    // The comma expression samples and then yields false, so this wait runs its full second and
    // catches a change that comes before the button is pressed.
    waitUntil([&] { return sample(), false; }, 1);
    press(dialog, "buttonMain");
    waitUntil([&] { return sample(), !dialog->isShown(); });
    // One step from 20 to 70: no partial sums, no fall back to 20, and no second payment to 120.
    EXPECT_EQ(shown, (std::vector<double>{20, 70}));
    // The amount must arrive while the dialog is still shown, not as a correction after it has
    // gone.
    EXPECT_TRUE(landedInFlight);
    EXPECT_EQ(saved().soft, 70);

    // A second win pays nothing, and the plain result shows.
    context().get<Dialogs>().hideAllDialogs(true);
    win(3);
    // An empty name means that no special view was chosen, since there is no soft currency to
    // present.
    EXPECT_EQ(awaitDialog<LevelCompleteMobile>()->customViewName(), "");
    wait(3);
    EXPECT_EQ(player().softCurrencyToDisplay(), 70);
    EXPECT_EQ(saved().soft, 70);
}

TEST_F(AfterWinTest, ABoosterIsAnnouncedAndGivenOnceByTheFirstWinOfItsLevel) {
    constexpr int SPOON = 1;
    constexpr int UNLOCK_LEVEL = 10;
    launchAfter(UNLOCK_LEVEL - 1);
    // Guards the setup: if the booster were unlocked at another level, winning level 10 would
    // prove nothing.
    ASSERT_EQ(BoosterMobile::getBoosterByType(SPOON)->levelNeed(), UNLOCK_LEVEL);
    win(UNLOCK_LEVEL);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    const Ref<BoosterUnlockedMobile> news = awaitDialog<BoosterUnlockedMobile>();
    EXPECT_EQ(news->booster(), BoosterMobile::getBoosterByType(SPOON));
    // The amount comes from the game's settings, so it is read here and compared later instead of
    // being written out.
    const int given = owned(SPOON);
    EXPECT_GT(given, 0);

    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    win(UNLOCK_LEVEL);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    // An announcement would need time to appear, so its absence is checked after three seconds.
    wait(3);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<BoosterUnlockedMobile>());
    EXPECT_EQ(owned(SPOON), given);
}

TEST_F(AfterWinTest, AnEpisodesLastLevelIsCelebratedAndOpensTheNext) {
    launchAfter(5);
    win(6);
    press(awaitDialog<LevelCompleteMobile>(), "buttonClose");
    press(awaitDialog<EpisodeFinishedMobile>(), "buttonOK");
    wait(3);
    // Level 6 is the last of the first episode, so closing the celebration moves the save from
    // episode 1 to 2.
    EXPECT_EQ(saved().episode, 2);
}

TEST_F(AfterWinTest, AnEpisodesLastLevelLightsTheStarsOfItsOwnThresholds) {
    // Level 6 scores 30000 for one star (23000, 49500, 55000); the next episode's first level would give it three.
    launchAfter(5);
    LevelHelper::changeCurrentLevel(6);
    MapState::startGame(LevelHelper::getLevelData(6));
    // The score is set after the level has loaded and takes input, so that the level's start
    // cannot overwrite it.
    await("the level", [] { return MobileRoot::isInGameState() && !TurnState::ofLevel().inputBlocked(); });
    player().setMoves(0);
    // 30000 lies between 23000 and 49500, which is worth exactly one star.
    ScoresManager::setCurrent(30000);
    GameTasksMobile::initializeGameWin();
    const Ref<LevelCompleteMobile> dialog = awaitDialog<LevelCompleteMobile>();
    // The stars get four seconds to light up; counting sooner could miss one.
    wait(4);
    int lit = 0;
    for (int star = 0; star < LevelCompleteMobile::MAX_STARS_COUNT; ++star) {
        lit += dialog->view()->getDisplayByName(fmt::format("interactiveLayer.star{}", star))->visible();
    }
    EXPECT_EQ(lit, 1);
}

TEST_F(AfterWinTest, TheLastNodeOfTheMapShowsItselfWonOnceItsLastLevelIsWon) {
    // The second argument is the episode the save stands at. Level 1140 is the map's last, so the
    // dialog that tells of levels to come follows instead of a start dialog.
    launchAfter(1139, 45);
    win(1140);
    press(awaitDialog<NodeDialogCombined>(), "buttonOK");
    press(awaitDialog<EpisodeFinishedMobile>(), "buttonOK");
    awaitDialog<ComingSoonMobile>();
    wait(2);
    // The marker's id carries the first level of its node, 1139, although the level just won is
    // 1140.
    const auto* node = as<NodeView>(MapStateView::shown()->currentEpisodeView()->getSelectorById("n1139"));
    ASSERT_TRUE(node);
    const auto* view = as<DialogView>(node->view());
    // Alpha is checked and not visibility, because a part that is still fading in would already
    // count as visible.
    for (const char* shown : {"previous.won", "previous.star", "previous.number"}) {
        EXPECT_EQ(view->getDisplayByName(shown)->alpha(), 1) << shown;
    }
    EXPECT_EQ(view->getDisplayByName("previous.old")->alpha(), 0);
    EXPECT_EQ(view->getTextFieldByName("previous.number")->text(), "1139-1140");
}

TEST_F(AfterWinTest, AnEpisodeThatWasEarnedBeforeTheGameClosedOpensAtTheNextStart) {
    // All six levels of episode 1 are won but the save still says 1, as if the game had closed
    // before the change. The launch has to catch up in both the player's model and the save.
    launchAfter(6, 1);
    EXPECT_EQ(player().episode(), 2);
    EXPECT_EQ(saved().episode, 2);
}

TEST_F(AfterWinTest, TheNodeDialogFliesTheRewardToTheBalances) {
    launchAfter(3);
    const auto dialog = showNodeWithReward("[2, 3, 4, 5]");
    // Levels 4 and 5 of this node are still open, so it offers buttonMain. The nodes with [2, 3]
    // are finished, and the mid-flight case leaves through buttonNext.
    EXPECT_TRUE(dialog->view()->getDisplayByName("interactiveLayer.buttonMain")->visible());
    EXPECT_FALSE(dialog->view()->getDisplayByName("interactiveLayer.buttonNext")->visible());
    wait(2);
    // After two seconds the coins are still on their way and the balance reads 100; six seconds
    // later everything has landed.
    EXPECT_EQ(player().balance(), 100);
    wait(6);
    expectRewardShownOnce();
}

TEST_F(AfterWinTest, TheNodeDialogLightsEachEarnedStarInItsOwnSlot) {
    launchAfter(3);
    // A score high enough for all three stars, which the count at the end confirms.
    ScoresManager::setCurrent(1000000);
    const auto dialog = showNodeWithReward("[2, 3]");
    wait(4);
    int lit = 0;
    for (int star = 0; star < LevelCompleteMobile::MAX_STARS_COUNT; ++star) {
        const auto earned = dialog->view()->getDisplayByName(fmt::format("interactiveLayer.star{}", star));
        const auto slot = dialog->view()->getDisplayByName(fmt::format("background.starEmpty{}", star));
        ASSERT_TRUE(earned && slot);
        lit += earned->visible();
        // Star and slot hang in different layers, interactiveLayer and background, so their own
        // positions are not comparable. Bounds taken against the same space are, and the centres
        // may lie less than one unit apart.
        const Point gap = earned->getBounds(nullptr).center() - slot->getBounds(nullptr).center();
        EXPECT_LT(std::hypot(gap.x, gap.y), 1) << "star " << star;
    }
    EXPECT_EQ(lit, 3);
}

TEST_F(AfterWinTest, ClosingTheNodeDialogInMidFlightCreditsTheRestOnce) {
    launchAfter(3);
    const auto dialog = showNodeWithReward("[2, 3]");
    wait(1.6);
    press(dialog, "buttonNext");
    // Checked without a wait: the press itself has to credit whatever has not landed yet.
    expectRewardShownOnce();
    wait(5);
    // Flights that were under way at the press would land within these five seconds and must not
    // add their amounts again.
    expectRewardShownOnce();
}

TEST_F(AfterWinTest, AnAnswerThatLandsWhileTheNodeDialogFliesTheRewardInCountsItOnce) {
    launchAfter(3);
    const auto dialog = showNodeWithReward("[2, 3]");
    wait(1);
    // A slow server's answer to an earlier request brings the save's balances, the reward in them.
    Main::updateUser(Value(context().get<GameSave>().startGameContract()));
    wait(6);
    // The answer brought 112 coins with the reward already in them. Adding the flight's 12 on top
    // would show 124.
    expectRewardShownOnce();
    EXPECT_EQ(player().softCurrencyToDisplay(), 25);
    EXPECT_EQ(saved().currency, 112);
    EXPECT_EQ(saved().soft, 25);
}

TEST_F(AfterWinTest, ASweetLevelInANodeShowsTheSoftCurrencyAsSavedOnceItsDialogsClose) {
    // Level 16 shares its node with 15. Without a reward of its own, the node's dialog presents nothing, and no dialog
    // holds the sweet level's soft currency back.
    launchAfter(15, 3);
    ASSERT_TRUE(LevelHelper::getNodeDataByLevelId(16, Realms::REGULAR));
    platformSettings()["levelsRewards"]["Lobby"].erase("16");
    LevelInfo& level = *LevelHelper::getLevelById(16, Realms::REGULAR);
    level.setType(level.type() | TaskFlags::TASK_FLAG_GAME_SOFT_CURRENCY);
    level.setSoftCurrency(50);
    win(16);
    awaitDialog<NodeDialogCombined>();
    ASSERT_EQ(saved().soft, 70);
    const auto onTheMap = [] {
        return MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE && !context().get<Dialogs>().currentDialog();
    };
    // The number of dialogs on the way is not fixed. Up to six rounds wait three seconds for the
    // map and then send one back press if a dialog is open; the check after the loop decides
    // whether the map was reached.
    for (int closed = 0; closed < 6 && !waitUntil(onTheMap, 3); ++closed) {
        if (context().get<Dialogs>().currentDialog()) {
            pressBack();
        }
    }
    ASSERT_TRUE(await("the map", onTheMap));
    wait(2);
    EXPECT_EQ(saved().soft, 70);
    EXPECT_EQ(player().softCurrency(), 70);
    EXPECT_EQ(player().softCurrencyToDisplay(), 70);
    EXPECT_EQ(player().heldSoftCurrency(), 0);
}

TEST_F(AfterWinTest, PrizesShareOneDialogAndBadOnesAreDropped) {
    launchAfter(3);
    // The first three entries count: 10 coins, 3.7 of booster 120 cut down to 3, and
    // "booster_gold", which pays 5 coins. The rest must be dropped: a negative, a huge and a
    // non-numeric amount, an unknown booster, a key that is no prize, and an id equal to 2^32 +
    // 120.
    const std::pair<const char*, double> payload[] = {
        {"gold", 10},
        {"booster_120", 3.7},
        {"booster_gold", 5},
        {"gold", -4},
        {"gold", 4e9},
        {"gold", NOT_A_NUMBER},
        {"booster_999", 1},
        {"lives", 1},
        // An id that would wrap at 32 bits to the booster 120.
        {"booster_4294967416", 1},
    };
    for (const auto& [key, amount] : payload) {
        PrizeHelper::addPrize(key, amount);
    }
    PrizeHelper::chargePrizes();
    awaitDialog<PrizeDialog>();
    pressBack();
    pressBack();
    wait(1);
    // 100 + 10 + 5. The back presses close the dialog without its button, and the prizes are still
    // paid.
    EXPECT_EQ(player().balance(), 115);
    // A wrapped id would have made this 4.
    EXPECT_EQ(owned(120), 3);
    EXPECT_EQ(owned(999), 0);
}

TEST_F(AfterWinTest, ARewardBoxPaysOnlyAFirstWinAndItsDialogCreditsOnce) {
    launchAfter(3);
    // In this list level 4 has a box of 50 coins.
    platformSettings()["rewardBoxesData"].set("Lobby", Value::list({4, 50, 5}));
    EXPECT_FALSE(RewardBoxHelper::getLevelReward("Lobby", 4));
    // Notes that the current win is a first one. Before this call level 4 gives no reward, and
    // after it level 5 still has none because it is not in a box's place.
    EndRequest::checkIsNewLevelComplete();
    EXPECT_FALSE(RewardBoxHelper::getLevelReward("Lobby", 5));
    const double coins = RewardBoxHelper::getLevelReward("Lobby", 4)->coins;
    RewardBoxHelper::rewardBox().reward = static_cast<int>(coins);
    // As the win books the box's coins, and its answer holds them back from the balance shown.
    player().holdCoins(coins);
    context().get<Ledger>().grant(Ledger::COINS, coins, RewardContract::REASON_REWARD_BOX);
    // 100 + 50 granted - 50 held: the box's coins are booked but stay out of sight until its
    // dialog presents them.
    ASSERT_EQ(player().balance(), 100);

    context().get<Dialogs>().showDialog(make<RewardBoxMobile>());
    press(awaitDialog<RewardBoxMobile>(), "buttonMain");
    pressBack();
    awaitDialog<LevelStartMobile>();
    // Credited once, 100 + 50; a dialog that paid the box again would bring 200.
    EXPECT_EQ(saved().currency, 150);
    EXPECT_EQ(player().balance(), 150);
}

TEST_F(AfterWinTest, TheComicOfALevelPlaysAfterItsWinAndTheRoadGoesOn) {
    launchAfter(12, 3);
    win(13);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    // The start is awaited before the end, since "not on scene" is also true before the comic has
    // begun.
    await("the comic", [] { return EpisodeComix::isOnScene(); });
    await("the comic's end", [] { return !EpisodeComix::isOnScene(); });
    // The heroine walks on to level 14's marker, which then becomes the current level.
    await("the next level", [] { return context().flags().currentLevel->id() == 14; });
}

TEST_F(AfterWinTest, OnlyALossLeavesTheLevelScreenWithTheAfterLossOffers) {
    launchAfter(0);
    // The manager must be ready before a level ends, or a loss could pass without being counted.
    ASSERT_TRUE(await("the offers", [] { return context().one<OfferManager>().isReady(); }));
    const auto losses = [] { return context().one<OfferManager>().looseCount(); };
    // Closes the result dialog and what follows it, the next level's start dialog after a first win of level 1.
    const auto leaveForTheMap = [this](DialogMobile* result) {
        // The lambda captures the fixture for press(). Its loop is bounded, and back is pressed
        // only when a dialog is open, so a slow change to the map does not receive a stray press.
        press(result, "buttonClose");
        const auto onTheMap = [] { return MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE; };
        for (int closed = 0; closed < 3 && !waitUntil(onTheMap, 5); ++closed) {
            if (context().get<Dialogs>().currentDialog()) {
                pressBack();
            }
        }
        return await("the map", onTheMap);
    };
    const auto playLevelOne = [this] {
        context().get<Dialogs>().hideAllDialogs(true);
        LevelHelper::changeCurrentLevel(1);
        MapState::startGame(LevelHelper::getLevelData(1));
        // Its first step is not in question here.
        if (waitUntil([] { return context().one<TutorialMobile>().isActive(); }, 10)) {
            // An active tutorial step would keep the level's input blocked, and the wait below
            // would run out.
            context().one<TutorialMobile>().skipStep(true);
        }
        await("the level", [] { return MobileRoot::isInGameState() && !TurnState::ofLevel().inputBlocked(); });
    };
    // A first win of level 1 keeps the level screen under its result dialog.
    playLevelOne();
    ScoresManager::setCurrent(1000000);
    GameTasksMobile::debugEndGame();
    // The result comes first, and the quests' progress after it.
    ASSERT_TRUE(leaveForTheMap(awaitDialog<LevelCompleteMobile>()));
    wait(1);
    // The second after reaching the map leaves time for a late count, which a win must not cause.
    EXPECT_EQ(losses(), 0);

    // So does a loss with lives left.
    playLevelOne();
    GameTasksMobile::initializeGameLoose();
    GameTasksMobile::gameLoosePopupCallback(false);
    GameTasksMobile::gameLoosePopupCallback(false);
    ASSERT_TRUE(leaveForTheMap(awaitDialog<LevelFailedMobile>()));
    wait(1);
    EXPECT_EQ(losses(), 1) << "one loss, one turn for the offers";
}

} // namespace
} // namespace skyrowan
