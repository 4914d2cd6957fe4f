/*
 * Plays the realm EE1 in the launched game, from the main map's button to the end of its
 * countdown, and checks the dialogs, balances and clock on the way. One fixture enters by tapping,
 * as a player does; the one derived from it writes a running realm into the save, and the launch
 * then leads into it. Coins are read in two places: the save and ledger hold what is credited,
 * while the user model's balance is what is shown, and a reward can be in the first while it is
 * held back from the second. A dialog is awaited until it is ready before its button is tapped.
 */
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "foundation/time/TimeUtil.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/map/EpisodeView.h"
#include "game/map/markers/LevelView.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/RealmFixture.h"
#include "game/realms/dialogs/ExtraEpisodeAlert.h"
#include "game/realms/dialogs/ExtraEpisodeInvite.h"
#include "game/realms/dialogs/ExtraEpisodeReward.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/realms/dialogs/ExtraEpisodeWinMobile.h"
#include "game/realms/managers/EEManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/Dialogs.h"
#include "support/Saves.h"

namespace skyrowan {
namespace {

class LocalExtraEpisodeTest : public RealmFixture {
protected:
    // Goes from the main map through the invite into the realm, and returns with the start dialog
    // of its next level open over the map. A fatal assertion needs a function that returns void,
    // and a failed one leaves this helper but not the test that called it.
    void enterOrchard() {
        launchAt(11);
        clearDialogs();
        DialogView* button = panelView("ExtraEpisodesPanel");
        ASSERT_NE(button, nullptr) << "no realm button on the main map";
        tap(button);
        ASSERT_TRUE(waitUntil([] { return shown<ExtraEpisodeInvite>() && shown<ExtraEpisodeInvite>()->isReady(); }));
        tap("interactiveLayer.buttonMain");
        ASSERT_TRUE(awaitRealm("EE1"));
        ASSERT_TRUE(waitUntil([] { return shown<LevelStartMobile>() && shown<LevelStartMobile>()->isReady(); }));
    }
};

TEST_F(LocalExtraEpisodeTest, AWonLevelsRewardOnTheMainMapShowsItsPrizeAndCollectsIt) {
    launchAt(11);
    clearDialogs();
    // The null stands where other tests pass the dialog's action, and the parsed list is the prize
    // handed to it.
    context().get<Dialogs>().addDialog(make<LevelRewardFlexible>(Realms::REGULAR, true), Dialogs::CONFIGURED_PRIORITY,
                                       nullptr, Json::parse("[120]"));
    ASSERT_TRUE(waitUntil([] { return shown<LevelRewardFlexible>() && shown<LevelRewardFlexible>()->isReady(); }));
    tap("interactiveLayer.buttonMain");
    EXPECT_TRUE(waitUntil([] { return !shown<LevelRewardFlexible>(); }));
}

TEST_F(LocalExtraEpisodeTest, ACollectedRewardIsCreditedOnceEvenWhenTheDialogIsTakenAwayDuringItsAnimation) {
    launchAt(11);
    clearDialogs();
    const double before = Main::userModel()->balance();
    // The win booked the reward, and its answer held it back from the balance shown.
    Main::userModel()->holdCoins(120);
    // The hold made just before cancels this grant in the balance shown: the ledger gains 120 and
    // the display stays where it was, which the next assertion makes sure of before the dialog
    // opens.
    context().get<Ledger>().grant(Ledger::COINS, 120, "levelReward");
    ASSERT_EQ(Main::userModel()->balance(), before);
    context().get<Dialogs>().addDialog(make<LevelRewardFlexible>(Realms::REGULAR, true), Dialogs::CONFIGURED_PRIORITY,
                                       nullptr, Json::parse("[120]"));
    ASSERT_TRUE(waitUntil([] { return shown<LevelRewardFlexible>() && shown<LevelRewardFlexible>()->isReady(); }));
    tap("interactiveLayer.buttonMain");
    // No time passes between the tap and this forced hide, so the dialog goes while its collecting
    // is still under way. The wait that follows is there for a late second credit to show up: it
    // would make the balance 240 higher instead of 120.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(3);
    EXPECT_EQ(shown<LevelRewardFlexible>(), nullptr);
    EXPECT_EQ(Main::userModel()->balance(), before + 120);
    EXPECT_EQ(context().get<GameSave>().startGameContract()->game->currency, before + 120);
}

TEST_F(LocalExtraEpisodeTest, TheLobbyButtonInvitesAndTheInviteOpensTheRealmOnItsNextLevel) {
    enterOrchard();
    EXPECT_EQ(context().flags().currentLevel->idLevel(), 1);
    const auto timer = Search(panelView("ExtraEpisodeTimerPanel")).topmost<TextField>();
    ASSERT_NE(timer, nullptr);
    // Hours are not folded into days: with more than 71 of them left, the text still has two
    // digits for the hours.
    EXPECT_THAT(timer->text(), testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]:[0-5][0-9]"));
    EXPECT_GT(context().one<EEManager>().getTimeRemainForEpisode("EE1"), 71 * 3600);
}

// The realm's map had no heroine, since her road was entered under the realm's key and looked up by its alias, and
// its first level stood half under the Level button at the foot of the screen.
TEST_F(LocalExtraEpisodeTest, TheRealmsMapShowsTheHeroineBesideItsFirstLevelClearOfTheLevelButton) {
    enterOrchard();
    // The start dialog that enterOrchard leaves open has to go before the map is measured.
    clearDialogs();
    EpisodeView* map = MapStateView::shown() ? MapStateView::shown()->currentEpisodeView() : nullptr;
    ASSERT_TRUE(map);
    const LevelView* first = map->getLevelView(1);
    const MapPersonage* heroine =
        map->personagesController() ? map->personagesController()->mainPersonageView() : nullptr;
    DialogView* button = panelView("NodeInfoLabelPanel");
    ASSERT_TRUE(first && heroine && button);
    // One unit larger than the stage each way, so that bounds which end on the edge, or a fraction
    // past it, still count as inside.
    const Rectangle screen{0, 0, DisplayManager::stageWidth() + 1.0, DisplayManager::stageHeight() + 1.0};
    const Rectangle marker = first->getBounds(nullptr);
    EXPECT_TRUE(screen.contains(heroine->getBounds(nullptr)));
    EXPECT_TRUE(screen.contains(marker));
    // The y axis points down, so a marker whose bottom is less than the button's top lies wholly
    // above it.
    EXPECT_LT(marker.bottom(), Search(button).topmost<Button>()->getBounds(nullptr).y);
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

/// A player far into the orchard: by default nine of its ten levels won, its clock running.
class RunningOrchardTest : public LocalExtraEpisodeTest {
protected:
    // Puts a realm record into the save before the launch, which then goes on to the realm without
    // a tap. The levels before `nextLevel` get a history, so that level is the one to play.
    void launchInOrchard(double secondsLeft = 72 * 3600, int nextLevel = 10) {
        launchAt(11, [secondsLeft, nextLevel](StartGameContract& save) {
            const auto record = make<RealmContract>();
            record->key = "EE1";
            record->setDuration(72 * 3600);
            // The time left is set through the start: with 5 of the 72 hours left, the realm began
            // 67 hours ago.
            record->setStart(TimeUtil::getCurrentTimestampSec() - (72 * 3600 - secondsLeft));
            record->visited = true;
            record->setHistory(historyBefore(nextLevel, 20000, 2));
            save.realm = record;
        });
    }
};

TEST_F(RunningOrchardTest, ARelaunchOpensTheRunningRealmWithTheTimeAwayTakenOff) {
    launchInOrchard(5 * 3600);
    EXPECT_TRUE(awaitRealm("EE1"));
    const double left = context().one<EEManager>().getTimeRemainForEpisode("EE1");
    // The clock runs on during the launch, so the result is a range: for 18,000 seconds saved,
    // anything above 17,880 and up to 18,000 passes.
    EXPECT_LE(left, 5 * 3600);
    EXPECT_GT(left, 5 * 3600 - 120);
}

TEST_F(RunningOrchardTest, WinningTheLastLevelPaysTheRewardOnlyWhenItIsCollected) {
    launchInOrchard();
    ASSERT_TRUE(awaitRealm("EE1"));
    // A reward of known size, set before the level is won, gives the later sums their 10.
    context().one<EEManager>().getEpisodeByKey("EE1")->settings->rewards = Value::list({10});
    // Boards that ask for three chips in 40 moves, so that the bot can be counted on to win.
    replaceLevels("EE1", 10);
    ASSERT_TRUE(waitUntil([] { return shown<LevelStartMobile>() && shown<LevelStartMobile>()->isReady(); }));
    const double before = Main::userModel()->balance();
    tap("interactiveLayer.buttonMain");
    ASSERT_TRUE(waitUntil([] { return context().level().field != nullptr; }));
    ASSERT_TRUE(playUntil([] { return shown<ExtraEpisodeWinMobile>() && shown<ExtraEpisodeWinMobile>()->isReady(); }));
    // The win is already credited in the save while its dialog is open. The shown balance, checked
    // back in the lobby, follows when the reward is collected.
    EXPECT_EQ(context().get<GameSave>().startGameContract()->game->currency, before + 10)
        << "the save holds the reward";
    tap("interactiveLayer.buttonMain");
    ASSERT_TRUE(awaitRealm("Lobby"));
    ASSERT_TRUE(waitUntil([] { return shown<ExtraEpisodeReward>() && shown<ExtraEpisodeReward>()->isReady(); }));
    EXPECT_EQ(Main::userModel()->balance(), before) << "the reward is withheld until it is collected";
    tap("interactiveLayer.buttonMain");
    // The prizes fly to the balance before the dialog goes and pays.
    EXPECT_TRUE(waitUntil([before] { return Main::userModel()->balance() == before + 10; }, 5));
    EXPECT_EQ(Main::userModel()->balance(), before + 10);
}

TEST_F(RunningOrchardTest, AWonLevelsBestScoreComesFromTheRealmNotFromTheMainMapsLevelOfTheSameNumber) {
    // The main map's levels 1 to 10 hold 90,000 each; the orchard's level 5 has no score yet.
    launchInOrchard(72 * 3600, 5);
    ASSERT_TRUE(awaitRealm("EE1"));
    replaceLevels("EE1", 10);
    ASSERT_TRUE(waitUntil([] { return shown<LevelStartMobile>() && shown<LevelStartMobile>()->isReady(); }));
    tap("interactiveLayer.buttonMain");
    ASSERT_TRUE(waitUntil([] { return context().level().field != nullptr; }));
    ASSERT_TRUE(playUntil([] { return shown<LevelCompleteMobile>() && shown<LevelCompleteMobile>()->isReady(); }));
    const auto* best = as<TextField>(shown<LevelCompleteMobile>()->view()->getDisplayByName("background.bestScoreTF"));
    ASSERT_NE(best, nullptr);
    // The score that the bot reaches is not fixed, so the test rules out the main map's figure
    // instead of naming the right one.
    EXPECT_THAT(best->text(), testing::Not(testing::HasSubstr("90,000")));
}

TEST_F(RunningOrchardTest, APlayOnInTheRealmSellsItsOwnMovesAndGivesThemTwice) {
    launchInOrchard();
    ASSERT_TRUE(awaitRealm("EE1"));
    // With `lost` set, a board has one move and asks for 500 chips, so the level runs out of moves
    // and the offer to play on comes up.
    replaceLevels("EE1", 10, true);
    ASSERT_TRUE(waitUntil([] { return shown<LevelStartMobile>() && shown<LevelStartMobile>()->isReady(); }));
    tap("interactiveLayer.buttonMain");
    ASSERT_TRUE(waitUntil([] { return context().level().field != nullptr; }));
    // Two rounds at 15 coins take 30, which these 100 cover.
    context().get<Ledger>().settle(Ledger::COINS, 100, "test");
    for (int round = 0; round < 2; ++round) {
        // Looks the dialog up anew at each call, since the second round's offer need not be the
        // object that the first round closed.
        const auto offer = [] { return shown<LevelFailedIngameMobile>(); };
        ASSERT_TRUE(playUntil([&] { return offer() && offer()->isReady(); })) << round;
        const double before = context().get<Ledger>().balance(Ledger::COINS);
        tap("interactiveLayer.buttonMain");
        // Both conditions matter: the moves show that the purchase was applied, and the missing
        // dialog keeps the next round from finding the old offer.
        ASSERT_TRUE(waitUntil([] { return Main::userModel()->moves() == 10 && !shown<LevelFailedIngameMobile>(); }))
            << round;
        EXPECT_EQ(before - context().get<Ledger>().balance(Ledger::COINS), 15) << "the realm's own moves, charged once";
        EXPECT_EQ(context().get<Ledger>().itemCount(BoosterAddMovesIngameRealmMobile::ID), 0) << "and used at once";
        // Cut from ten to one, so that the bot's next move uses up the last and brings the offer
        // back for the second round.
        Main::userModel()->setMoves(1);
    }
}

TEST_F(RunningOrchardTest, TheEndOfTheCountdownOnTheRealmsMapShowsTheTimeUpAndItsCloseReturnsToTheLobby) {
    // Part of these four seconds passes during the launch. The wait for the dialog may take up to
    // 20, which leaves room for it to open.
    launchInOrchard(4);
    ASSERT_TRUE(awaitRealm("EE1"));
    ASSERT_TRUE(waitUntil([] { return shown<ExtraEpisodeTimeUp>() && shown<ExtraEpisodeTimeUp>()->isReady(); }, 20));
    tap("interactiveLayer.buttonMain");
    EXPECT_TRUE(awaitRealm("Lobby"));
}

} // namespace
} // namespace skyrowan
