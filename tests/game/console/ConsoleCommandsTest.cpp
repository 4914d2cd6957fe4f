/*
 * Drives the debug console of a running game and checks both what commands write and what they do
 * to the screen, the player's data and the services. A typical test launches at a chosen level,
 * hides the dialogs that the launch brings, runs a command through ConsoleWrapper and lets game
 * time pass until the effect shows. Commands act on the game of the current context, while their
 * text is read from the running DebugConsole, so the debug section must switch the console on
 * before the launch.
 */
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/console/DebugConsole.h"
#include "engine/display/input/KeyboardEvent.h"
#include "game/ads/Ads.h"
#include "game/ads/PromotionManager.h"
#include "game/bank/dialogs/QuitGamePopup.h"
#include "game/board/TurnState.h"
#include "game/console/ConsoleHelper.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/console/plots/DrawTransitionUtil.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/level/dialogs/BoosterOfferMobile.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelStartBoss.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/dialogs/panels/Leaderboard.h"
#include "game/level/dialogs/panels/LeaderboardItemData.h"
#include "game/level/hud/BoosterOfferPanel.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/LevelViewFriends.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/save/SavedHistory.h"
#include "game/realms/dialogs/BEESNodeDialogCombined.h"
#include "game/realms/dialogs/ExtraEpisodeInvite.h"
#include "game/realms/panels/ExtraEpisodesPanel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/records/realms/BonusLevelConfigWrapper.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rewards/RewardBoxMobile.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/AndroidSoundPlayer.h"
#include "game/shell/sound/SoundCollection.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/Billing.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendModel.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"
#include "support/FileContents.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const Value CONSOLE_ON = Value::map({{"console", true}});
/// The first level of the map from which the bonus level's variant lets it be played.
constexpr int BONUS_LEVEL_PLAYABLE_FROM = 8;

/// Runs console commands in a game with the console on, and reads what the console wrote for each.
class ConsoleCommandsTest : public HarnessTest {
protected:
    // Boot::Nothing leaves the launch to each test, since the level to start from differs. No test
    // may call run before it has launched, because run takes the running console without a check.
    explicit ConsoleCommandsTest(bool render = false)
        : HarnessTest({.boot = Boot::Nothing, .render = render, .debugSection = CONSOLE_ON}) {}

    // Returns only what is written while the command runs. Text that a command writes later,
    // during a wait, is not in the result, and a command that ConsoleWrapper does not accept fails
    // the test here.
    std::vector<std::string> run(const std::string& line) {
        DebugConsole& console = *DebugConsole::running();
        const std::size_t before = console.entries().size();
        EXPECT_TRUE(ConsoleWrapper::runCommand(line)) << line;
        std::vector<std::string> written;
        // The first new entry is passed over, so index 0 of the result is the second entry added.
        // A command that adds one entry or none gives an empty vector, which first turns into the
        // empty text.
        for (std::size_t i = before + 1; i < console.entries().size(); ++i) {
            written.push_back(console.entries()[i].text);
        }
        return written;
    }

    /// The first line the command wrote, or the empty text.
    std::string first(const std::string& line) {
        const auto written = run(line);
        return written.empty() ? "" : written.front();
    }
};

TEST_F(ConsoleCommandsTest, ScreensOpenDialogsByNameOrNumber) {
    launchAtLevel(3);
    // The launch may leave dialogs of its own open. They are hidden at once and given a second to
    // go, so that a dialog found afterwards can only be the one the command opened.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    run("/popup 1");
    EXPECT_TRUE(waitUntil([] { return context().get<Dialogs>().getDialogByClass<AlertMobile>() != nullptr; }, 5));
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // The list printed below runs from 1 to 57, so 0, 58 and -3 fall outside it, while 35 is
    // within it and still brings no alert. Each gets half a second, because a dialog would not
    // show in the same frame.
    for (const char* nothing : {"/popup 0", "/popup 58", "/popup -3", "/popup 35"}) {
        run(nothing);
        wait(0.5);
        EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<AlertMobile>()) << nothing;
    }
    EXPECT_EQ(first("/popup"), "Error! Class name is empty");
    // A name works in place of a number, and an argument that is no number does not keep the
    // dialog from opening.
    run("/popup BoosterOfferMobile abc");
    EXPECT_TRUE(
        waitUntil([] { return context().get<Dialogs>().getDialogByClass<BoosterOfferMobile>() != nullptr; }, 5));
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    run("/popup 15 4");
    EXPECT_TRUE(
        waitUntil([] { return context().get<Dialogs>().getDialogByClass<EpisodeFinishedMobile>() != nullptr; }, 5));
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);

    const auto help = run("/windowsHelp");
    // 57 lines name one dialog each and one more line follows them, so help[56] is the row for
    // number 57.
    ASSERT_EQ(help.size(), 58U);
    EXPECT_EQ(help[0], "/popup 1 1_AlertMobile");
    EXPECT_EQ(help[1], "/popup 2 2_AskForHelpMobile_1");
    EXPECT_EQ(help[56], "/popup 57 57_InfoSoftCurrencyDialogMobile");

    // The command is a toggle: the same line makes the root half transparent and then solid again.
    run("/ghost");
    EXPECT_EQ(MobileRoot::instance().alpha(), 0.5);
    run("/ghost");
    EXPECT_EQ(MobileRoot::instance().alpha(), 1);
}

TEST(ConsoleHelperTest, QualifiedNamesFollowTheFamilies) {
    // The name itself is kept whole and only the folder in front of it changes. A name that fits
    // no family, such as QuitGamePopup or bonusLevelStart, lands directly under dialogs.mobile.
    const std::pair<const char*, const char*> names[] = {
        {"BankSoftCurrency", "dialogs.mobile.bank.BankSoftCurrency"},
        {"QuitGamePopup", "dialogs.mobile.QuitGamePopup"},
        {"ExtraEpisodeInvite", "dialogs.mobile.extraEpisodes.ExtraEpisodeInvite"},
        {"NodeDialogCombined", "dialogs.mobile.levelStart.NodeDialogCombined"},
        {"HelperUpgradeDialogMobile", "dialogs.mobile.helper.HelperUpgradeDialogMobile"},
        {"bonusLevelStart", "dialogs.mobile.bonusLevelStart"},
    };
    for (const auto& [name, qualified] : names) {
        EXPECT_EQ(ConsoleHelper::getDialogClassName(name), qualified);
    }
}

TEST_F(ConsoleCommandsTest, FieldCheatsPutChipsOnCellsAndRefuseCellsOutside) {
    launchIntoLevel(3);
    const Ref<FieldMobile> field = context().level().field;
    ASSERT_TRUE(field);
    // The arguments are the booster, then x, then y, so "1 2 3" puts booster 1 on the cell {2, 3}
    // that is read back below.
    EXPECT_EQ(first("/addBooster 1 2 3"), "Create ball BallMobile::BOMB");
    const GridPoint cell{2, 3};
    EXPECT_EQ(field->balls[cell]->type(), "BallMobile::BOMB");
    // The three refusals differ: a known booster with x = 9 is told that its cell is invalid,
    // while an unknown booster 13 or a missing y gets the list of boosters instead.
    EXPECT_EQ(first("/addBooster 1 9 3"), "Invalid {x} or {y} parameter");
    EXPECT_EQ(first("/addBooster 13 1 1"), "List of accessible boosters:");
    EXPECT_EQ(first("/addBooster 1 2"), "List of accessible boosters:");
    EXPECT_EQ(first("/getBoost 999"), "Invalid boost id");
    // A negative id is answered with the list, unlike 999, which is called invalid. Only the first
    // and last lines are compared, so the boosts in between may change without touching this test.
    const auto list = run("/getBoost -3");
    ASSERT_GE(list.size(), 2U);
    EXPECT_EQ(list.front(), "List of accessible boosts:");
    EXPECT_EQ(list.back(), "    Command format: /getBoost {boostId}");

    run("/setMoves 7");
    EXPECT_EQ(Main::userModel()->moves(), 7);
    // A negative number is ignored and not cut to zero: the player keeps the 7 moves set just
    // before.
    run("/setMoves -2");
    EXPECT_EQ(Main::userModel()->moves(), 7);
}

TEST_F(ConsoleCommandsTest, LvlWinFWinsTheRunningLevelThroughTheWinFlow) {
    launchIntoLevel(3);
    wait(3);
    run("/lvlWinF");
    EXPECT_TRUE(await("the level's complete dialog",
                      [] { return context().get<Dialogs>().getDialogByClass<LevelCompleteMobile>() != nullptr; }));
    // The entry alone would prove little, since level 3 has one before it is won, as the next test
    // relies on. The stars show that the win went through to the history.
    const auto entry = HistoryItemContract::find(context().get<Histories>().getHistoryForRealm(Realms::REGULAR), 3);
    ASSERT_TRUE(entry);
    EXPECT_GT(entry->stars(), 0);
}

TEST_F(ConsoleCommandsTest, LevelEndsDoNothingOffTheLevel) {
    launchAtLevel(3);
    // Read before the commands, so that "/setMoves 7" can be shown to change nothing while the map
    // is on screen.
    const int moves = Main::userModel()->moves();
    for (const char* line : {"/lvlWinF", "/lvlWinS", "/lvlFail", "/completeLevel 1", "/setMoves 7"}) {
        run(line);
    }
    // A win or a loss would take some time to play out, so the checks come only after three
    // seconds in which it could have shown.
    wait(3);
    EXPECT_EQ(Main::userModel()->moves(), moves);
    EXPECT_FALSE(MobileRoot::isInGameState());
    EXPECT_FALSE(HistoryItemContract::find(context().get<Histories>().getHistoryForRealm(Realms::REGULAR), 3)->isWon());
}

TEST_F(ConsoleCommandsTest, PlayerDataChangesThroughTheBook) {
    launchAtLevel(3);
    run("/setCoins 250");
    // Kept before the purse is emptied and compared with 0 further down. Without it, the zero
    // balance after "-100000" could mean that no coins were ever set.
    const double coins = context().get<Ledger>().balance(Ledger::COINS);
    run("/setCoins -100000");
    EXPECT_EQ(context().get<Ledger>().balance(Ledger::COINS), 0);
    EXPECT_GT(coins, 0);
    // A number past what a purse holds is refused, not wrapped to another.
    for (const char* line :
         {"/setCoins 99999999999999999999", "/setCoins 4294967546", "/setCurrency 1e30",
          "/setCurrency 99999999999999999999", "/setCurrency 100000000", "/earnSoftCurrency 4294967306"}) {
        // 4294967546 is 2^32 + 250 and would become 250 if it were cut to 32 bits; 4294967306
        // would become 10 in the same way. 100000000 fits in 32 bits and is refused as well, so
        // the purse's limit lies below that of the integer. Both balances must still be 0 after
        // every line, which also catches a refusal that comes after the change.
        EXPECT_THAT(first(line), StartsWith("Refused: ")) << line;
        EXPECT_EQ(context().get<Ledger>().balance(Ledger::COINS), 0) << line;
        EXPECT_EQ(context().get<Ledger>().balance(Ledger::SOFT), 0) << line;
    }

    run("/tutorialReset 1");
    const std::string progress = Main::userModel()->getTutorialByRealm(Realms::REGULAR);
    // The expected text is built from the length of the progress itself, so the test holds for any
    // number of tutorial steps: each of them must read '1'.
    EXPECT_EQ(progress, std::string(progress.size(), '1'));
    EXPECT_THAT(first("/tutorialState"), StartsWith("Current tutorial state: 1"));

    const double installed = ApplicationDataManager::installDate();
    EXPECT_THAT(first("/shiftInstallDate"), StartsWith("Application installed at: "));
    EXPECT_THAT(first("/shiftInstallDate 1 0 5"), StartsWith("App install date set to "));
    // The arguments are days, minutes and seconds, and the date is counted in seconds: "1 0 5"
    // adds 1 * 86400 + 0 * 60 + 5 = 86405.
    EXPECT_EQ(ApplicationDataManager::installDate(), installed + 86405);
    // The minus belongs to the whole shift, not to the days alone: "-0 30" takes away 30 * 60 =
    // 1800 seconds. The sign has to be read from the text, since the integer -0 equals 0 and would
    // lose it.
    run("/shiftInstallDate -0 30");
    EXPECT_EQ(ApplicationDataManager::installDate(), installed + 86405 - 1800);

    EXPECT_EQ(first("/setHelperLevel 1"),
              "Invalid params count. Must be like '/setHelperLevel %helperId% %helperItemLevel%'.");
}

TEST(ConsoleWordsTest, ASwitchIsOnlyAZeroOrAOne) {
    // The two sides are the typed text, which may be absent, and the switch read from its first
    // word. Blanks round a word do not matter and later words are not looked at, so "0 1" is off.
    // "01" and "true" are no switch at all, which differs from off: a command can then report its
    // state and leave it unchanged.
    const std::pair<std::optional<std::string>, std::optional<bool>> cases[] = {
        {"1", true},
        {" 0 ", false},
        {"0 1", false},
        {"01", std::nullopt},
        {"true", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [typed, on] : cases) {
        EXPECT_EQ(ConsoleWords(typed).bit(0), on) << typed.value_or("(nothing)");
    }
    // bit takes the position of the word, counted from 0, so the "1" after "x" is at 1.
    EXPECT_EQ(ConsoleWords(std::string("x 1")).bit(1), true);
}

TEST_F(ConsoleCommandsTest, RealmModesAndLevelJumps) {
    launchAtLevel(3);
    EXPECT_THAT(run("/levelMode"), ElementsAre("0 - level mode is off, 1 - level mode is on", "Current level mode: 0"));
    EXPECT_EQ(first("/levelMode 1"), "Level mode is on");
    // 7 is neither 0 nor 1, so the command only reports, and the mode stays at the 1 set on the
    // line before.
    EXPECT_EQ(first("/levelMode 7"), "Current level mode: 1");
    EXPECT_EQ(first("/levelMode 0"), "Level mode is off");
    EXPECT_EQ(first("/EEMode 1"), "EE mode is on");
    EXPECT_TRUE(DebugHelper::isEEMode());
    // Switching the mode on sets off work that goes on after the command returns, so the game gets
    // three seconds before the next command changes the history.
    wait(3);
    // A realm that is not known falls back to the regular one. Setting level 12 marks the levels
    // before it as won, so the highest won level becomes 11.
    run("/setLevel 12 notARealm");
    EXPECT_EQ(HistoryItemContract::highestWonLevel(context().get<Histories>().getHistoryForRealm(Realms::REGULAR)), 11);
    EXPECT_EQ(Main::userModel()->lastUnlockedLevelId(), 11);
}

TEST_F(ConsoleCommandsTest, TheBonusLevelOpensFromTheConsoleWhereTheShippedSettingsLeaveItOff) {
    // The command asked only a bonus level that the shipped settings never make available, and so did nothing.
    launchAtLevel(BONUS_LEVEL_PLAYABLE_FROM);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    EXPECT_THAT(run("/bl"), testing::Contains("The bonus level is on."));
    // The dialog is known here by its name and not by its class, and the wait ends as soon as it
    // is the one in front.
    EXPECT_TRUE(waitUntil(
        [] {
            const DialogMobile* shown = context().get<Dialogs>().currentDialog();
            return shown && shown->name() == "BonusLevelStart";
        },
        5));
    // Puts the variant back to off, the state in which the shipped settings leave the bonus level.
    BonusLevelConfigWrapper::setVariantOn(false);
}

TEST(ConsoleRelaunchTest, SetLevelFortyStartsTheNextLaunchAtLevelForty) {
    // Both runs save into this folder, so it has to outlive the second. It is the only thing they
    // share apart from the test itself.
    const TemporaryFolder folder;
    const DriverOptions options{
        .boot = Boot::Nothing, .host = {.saveFolder = folder.path()}, .debugSection = CONSOLE_ON};
    // The first run starts at level 3, so the 40 read later can only come from the command. It has
    // nothing to hand back and returns an empty Value.
    Harness::runApart(options, [](Harness& game) {
        game.launchAtLevel(3);
        ConsoleWrapper::runCommand("/setLevel 40");
        game.wait(2);
        return Value();
    });
    // The second run has no debug section and uses launch, not launchAtLevel, which would choose a
    // level of its own. What it reports is therefore what the save holds, and the Value carries
    // the number out of the run.
    const Value level =
        Harness::runApart({.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}}, [](Harness& game) {
            game.launch();
            game.await("the first screen", [] { return MobileRoot::isReady(); });
            return Value(LevelHelper::getLastAvailableLevelId(Realms::REGULAR));
        });
    EXPECT_EQ(level.toInt(), 40);
}

TEST_F(ConsoleCommandsTest, StorePaymentsAreFakedClearedAndReported) {
    launchAtLevel(3);
    EXPECT_EQ(first("/debugPurchase nothing.like.it"), "Invalid productId");
    run("/paymode 1");
    // Checked before the clearing, so that the opposite answer afterwards is a change made by
    // "/debugPurchase clear".
    EXPECT_TRUE(context().get<Billing>().isMobilePayUser());
    const auto cleared = run("/debugPurchase clear");
    ASSERT_GE(cleared.size(), 2U);
    EXPECT_EQ(cleared[0], "Last payment date was set to 0.");
    EXPECT_EQ(cleared[1], "Payment history removed.");
    EXPECT_FALSE(context().get<Billing>().isMobilePayUser());
    const auto report = run("/debugPurchase");
    ASSERT_GE(report.size(), 3U);
    // The clearing set the date to 0, and second 0 of Unix time is printed as 1970-01-01.
    EXPECT_THAT(report[0], StartsWith("Last payment date: 1970-01-01"));
    EXPECT_EQ(report[1], "Total payment: $0");
    EXPECT_EQ(report[2], "Payment history:");
}

TEST_F(ConsoleCommandsTest, AdsAndTrackingCommandsReachTheirServices) {
    launchAtLevel(3);
    run("/its banner");
    EXPECT_EQ(DebugHelper::installTrafficSource(), "banner");
    EXPECT_EQ(first("/its"), "install traffic source is banner");
    run("/its none");
    // "none" is a word of the command and not stored as a source: the source is empty afterwards.
    EXPECT_FALSE(DebugHelper::installTrafficSource());
    // For these lines the test asks only that the console accepts them, which run checks itself.
    // What they write or start is not compared.
    for (const char* line : {"/ad 13", "/ad 40", "/adv 11", "/push hello 5", "/tag a b", "/rad 2", "/promo 1", "/fbe 2",
                             "/post 1 3 2 500", "/corvane 3", "/like"}) {
        run(line);
    }
    // Without an ad network the video of the bank is refused, and said so first.
    EXPECT_THAT(run("/adv 11"), testing::ElementsAre("Can't show reward video bank", "FAILED"));
    EXPECT_FALSE(first("/corvane 6").empty());
    // The game's own network switches the rules on, and off again.
    run("/adsLocal decline");
    // The network answers "decline" to requests and still counts as ready, and the bank as an
    // allowed place. Being ready and having an ad to show are separate answers.
    EXPECT_TRUE(context().get<Ads>().isReady());
    EXPECT_TRUE(context().get<Ads>().isAllowedInLocation("bank"));
    run("/adsLocal off");
    EXPECT_FALSE(context().get<Ads>().isReady());
}

TEST_F(ConsoleCommandsTest, AnAdOfTheGamesOwnNetworkShowsOnceTheConsoleSwitchesItOn) {
    launchAtLevel(3);
    context().get<Dialogs>().hideAllDialogs(true);
    // The same command is run before and after the switch. The first run has to leave the screen
    // empty, or the second would prove nothing about "/adsLocal fill".
    run("/ad 1");
    wait(1);
    EXPECT_EQ(HouseAdScreen::onScreen(), nullptr) << "an ad showed while the shipped rules leave ads off";
    EXPECT_THAT(run("/adsLocal fill"), testing::Contains("Ads come from the game's own network, which answers fill"));
    run("/ad 1");
    EXPECT_TRUE(waitUntil([] { return HouseAdScreen::onScreen() != nullptr; }, 5));
    run("/adsLocal off");
}

TEST_F(ConsoleCommandsTest, PromoShowsTheBannerOfThePlaceThatTheShippedDataHoldsOne) {
    launchAtLevel(1);
    context().get<Dialogs>().hideAllDialogs(true);
    // The banners come from the settings that are fetched after the launch.
    ASSERT_TRUE(waitUntil([] { return context().one<PromotionManager>().isReady(); }, 30));
    // The launch and a lost level have no banner of their own; the lives' end has, early on the map.
    EXPECT_THAT(run("/promo 1"), testing::Contains(HasSubstr("no data for location enter_game")));
    // The lines written are kept for the failure message, which also names the dialog in front, so
    // that a failure shows whether the command refused or another dialog got in the way.
    const auto written = run("/promo 3");
    EXPECT_TRUE(waitUntil([] { return context().get<Dialogs>().getDialogByClass<PromotionDialog>() != nullptr; }, 5))
        << testing::PrintToString(written) << "the dialog in front: "
        << (context().get<Dialogs>().currentDialog() ? context().get<Dialogs>().currentDialog()->name() : "none");
}

TEST_F(ConsoleCommandsTest, ToolsSwitchIntegrationModeAndPlot) {
    launchAtLevel(3);
    EXPECT_EQ(first("/setIntegrationMode 1"), "Integration mode is turned on.");
    // Integration mode supplies a fixed list of 14 goods. The size is asserted first, because the
    // next line reads index 6.
    ASSERT_EQ(DebugHelper::marketGoods().size(), 14U);
    EXPECT_EQ(DebugHelper::marketGoods()[6]["isFree"].toBool(), true);
    // Off is the answer to a word that is not a number here, where "/levelMode 7" above leaves its
    // mode alone.
    EXPECT_EQ(first("/setIntegrationMode no"), "Integration mode is turned off.");

    run("/transitionDraw easeOutBack 2");
    // A bare pointer, read through only while its plot is shown. After the next curve it serves
    // just as an address to compare, because that command puts another plot in its place.
    Sprite* plot = context().one<DrawTransitionUtil>().shown();
    ASSERT_TRUE(plot);
    EXPECT_TRUE(plot->stage());
    run("/tweenCurve 0.25,0.75,0.75,0.25");
    EXPECT_NE(context().one<DrawTransitionUtil>().shown(), plot);
    // Without a curve, the command takes the plot away.
    run("/tweenCurve");
    EXPECT_FALSE(context().one<DrawTransitionUtil>().shown());

    EXPECT_EQ(first("/skelvaLog"), "Skelva animations logging enabled");
    EXPECT_EQ(first("/skelvaLog"), "Skelva animations logging disabled");
    EXPECT_THAT(run("/optionalLevels"), ElementsAre(HasSubstr("clearHistory  - clears")));
    run("/debugEvent DEBUG::Something");
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

TEST(LocalLevelTest, ACtrlTapOnAPlayedLevelPlaysTheLevelFileOfTheDevice) {
    const TemporaryFolder folder;
    // Two settings are needed together: "localFiles" names the folder that level files are read
    // from, and "localTest" turns on the mode that is asserted below before the tap.
    Harness game({.boot = Boot::Nothing,
                  .host = {.startParameters = {{"localFiles", folder.path().string()}}},
                  .debugSection = Value::map({{"console", true}, {"localTest", true}})});
    game.launchAtLevel(12);
    game.wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    // The level of the file is the campaign's fifth, handed over under a played level's place on the map.
    const Value level = LevelHelper::getLocalLevels(Realms::REGULAR)[4];
    putContents(folder.path() / "level_5.json", Json::write(level));
    ASSERT_TRUE(Frame::localTest());
    // A level qualifies when it has data, is in the player's history and has a point that a tap
    // can reach. Starting at level 12 puts earlier levels into the history, so there are some to
    // find.
    const Ref<LevelView> chip = game.search().topmost<LevelView>([](const LevelView& view) {
        return view.levelData() && view.levelData()->isInHistory &&
               Search::touchPoint(const_cast<LevelView&>(view)).has_value();
    });
    ASSERT_TRUE(chip);
    // Control has to be down before the tap and is released only after it, because the tap is read
    // together with the key.
    game.display().key(true, Keyboard::CONTROL);
    game.tap(chip.get());
    game.display().key(false, Keyboard::CONTROL);
    // The id is that of the file's level and not of the marker tapped, so 5 shows that the file
    // was played. The field is awaited separately, since it may be built after the game's state
    // has begun.
    EXPECT_TRUE(game.await("the level of the file", [] {
        return MobileRoot::isInGameState() && context().flags().currentLevel &&
               context().flags().currentLevel->id() == 5;
    }));
    EXPECT_TRUE(game.await("its field", [] { return context().level().field != nullptr; }));
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

TEST(ConsoleFilesTest, RewriteJsonAndConfigurationDiffsWriteIntoTheLocalFolder) {
    const TemporaryFolder folder;
    Harness game({.boot = Boot::Nothing,
                  .host = {.startParameters = {{"localFiles", folder.path().string()}}},
                  .debugSection = CONSOLE_ON});
    game.launchAtLevel(3);
    putContents(folder.path() / "a.json", R"({"a": 1})");
    putContents(folder.path() / "b.json", R"({"b": [2]})");
    ConsoleWrapper::runCommand("/rewriteJson true");
    // That the file exists does not show that its writing has ended, so another half second passes
    // before it is read.
    EXPECT_TRUE(game.waitUntil([&] { return std::filesystem::exists(folder.path() / "saved.json"); }, 5));
    game.wait(0.5);
    const std::string saved = contentsOf(folder.path() / "saved.json");
    // Parsing and writing again removes the layout, so this compares only the data: the contents
    // of a.json and b.json, in that order, as one array. The tabs are looked for in the raw text,
    // where the layout is still there.
    EXPECT_EQ(Json::write(Json::parse(saved)), R"([{"a":1},{"b":[2]}])");
    EXPECT_NE(saved.find("\t"), std::string::npos);

    ConsoleWrapper::runCommand("/getGUIConfigsDiff AlertMobile QuitGamePopup");
    // The diff is named after the second dialog, and the first becomes its BASE. Here the quit
    // dialog is written as what it changes in the alert.
    const Value diff = Json::parse(contentsOf(folder.path() / "QuitGamePopup_diff.json"));
    EXPECT_EQ(diff["QuitGamePopup"]["BASE"].toString(), "AlertMobile");
    // The elements are diffed as the files hold them, and the alert's button is not the quit dialog's.
    EXPECT_TRUE(diff["QuitGamePopup"]["elements"].isMap());
    EXPECT_GT(diff["QuitGamePopup"]["elements"].size(), 0U);
    ConsoleWrapper::runCommand("/getGUIConfigsDiff AlertMobile NoSuchDialog");
    // An unknown name adds a line to the console. The last entry is read directly, because this
    // test has no fixture and so no run to collect the text.
    EXPECT_EQ(DebugConsole::running()->entries().back().text, "Config 'NoSuchDialog' not found.");
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

/// Stands for a dialog that another folder builds, and keeps what the opener handed it.
class RecordingDialog : public DialogMobile {
public:
    // Static, because the registry makes the dialog and the test has no hold on the object. Only
    // the parameters of the latest dialog are kept.
    static inline Value lastParams;

    // Notes the parameters and then hands everything on to the base class, so that the opener's
    // two handlers still reach it and the dialog goes through its usual showing.
    void prepareToShow(Handler readyHandler, Handler hideHandler, const Value& params) override {
        lastParams = params;
        DialogMobile::prepareToShow(std::move(readyHandler), std::move(hideHandler), params);
    }
};

TEST_F(ConsoleCommandsTest, RowsHandTheirArgumentsToDialogsThatOtherFoldersBuild) {
    launchAtLevel(3);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    const std::pair<const char*, const char*> rows[] = {
        {"/popup BonusLevelComplete", R"([99,3,null])"},
        {"/popup BonusLevelFailed", R"([null,null,[7500,11000,13000],999,6500])"},
        {"/popup BonusLevelFailedIngame 25", R"([null,false,true,false,[],999,3000,true])"},
        {"/popup BonusLevelStart", R"([null,[],null,"0"])"},
        {"/popup FriendPassedMobile", R"([null])"},
        {"/popup MessagesMobile", R"([])"},
        {"/popup LevelRewardFlexible 5-3,100,0-2,x", R"([null,[{"id":5,"count":3},{"coinsCount":100}]])"},
    };
    for (const auto& [line, params] : rows) {
        // The dialog's name is the second word of the line, after "/popup"; any further words are
        // arguments.
        const std::string name = ConsoleWords::split(line)[1];
        DialogRegistry::add(name, [] { return Ref<DialogMobile>(make<RecordingDialog>()); });
        // Emptied for each row, so that a command that opens nothing fails here and does not pass
        // on the parameters of the row before.
        RecordingDialog::lastParams = Value();
        run(line);
        // Read right after the command with no wait between, so the dialog must have been prepared
        // by the time run returns. In the last row "5-3" becomes id 5 with count 3 and "100"
        // becomes coins, while "0-2" and "x" are left out.
        EXPECT_EQ(Json::write(RecordingDialog::lastParams), params) << line;
        context().get<Dialogs>().hideAllDialogs(true);
        wait(0.5);
    }
}

TEST_F(ConsoleCommandsTest, TheLayoutEditorGoesOnTheDialogInFront) {
    launchAtLevel(3);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    EXPECT_EQ(first("/layoutEditor"), "No dialog to edit");
    run("/popup 1");
    // The alert must be ready and not merely found, because the editor works on the view of a
    // dialog that is already up.
    ASSERT_TRUE(waitUntil(
        [] {
            const auto* alert = context().get<Dialogs>().getDialogByClass<AlertMobile>();
            return alert && alert->isReady();
        },
        5));
    EXPECT_THAT(first("/layoutEditor"), HasSubstr("write layout/AlertMobile.json with Ctrl+S"));
    EXPECT_TRUE(context().get<Dialogs>().getDialogByClass<AlertMobile>()->view()->layoutEditor());
}

TEST_F(ConsoleCommandsTest, BossAndJigsawDialogsOpenByTheirNumbers) {
    launchAtLevel(3);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    run("/popup 53");
    EXPECT_TRUE(waitUntil([] { return context().get<Dialogs>().getDialogByClass<LevelStartBoss>() != nullptr; }, 5));
}

// The realms' settings and levels were read only at the launch, for the realms that are on: "/setLevel 1 AES1" answered
// "a level from 1 to 0", and nothing in the console switched a realm on.
TEST_F(ConsoleCommandsTest, TheRealmsComeOnFromTheConsoleAndTheLevelOfEachKindCanBeSet) {
    launchAtLevel(11);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // Run before the mode is on, to show that a realm that is off is refused with the command that
    // would help, not with an empty range of levels.
    EXPECT_THAT(run("/setLevel 3 AES1"), testing::Contains("AES1 is off: /EEMode 1 switches every realm on."));
    EXPECT_EQ(first("/EEMode 1"), "EE mode is on");
    wait(3);
    // The orchard made the current local realm, its history set, and its button on the map leading into it.
    run("/setEE 1");
    // The commands build on each other: "/EEMode 1" makes the realms known, "/setEE 1" chooses the
    // orchard, and the level is set only after "/levelMode 1".
    run("/levelMode 1");
    EXPECT_THAT(run("/setLevel 3 EE1"), testing::Not(testing::Contains(HasSubstr("Usage"))));
    wait(1);
    // As in the regular realm, setting level 3 leaves level 2 as the highest one won, here in the
    // history of EE1.
    EXPECT_EQ(HistoryItemContract::highestWonLevel(context().get<Histories>().getHistoryForRealm("EE1")), 2);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    const auto view = MobileRoot::instance().getCurrentStateView();
    DialogView* button = view ? view->panels()->getPanelView("ExtraEpisodesPanel") : nullptr;
    ASSERT_NE(button, nullptr) << "no realm button on the main map";
    tap(button);
    ASSERT_TRUE(waitUntil([] {
        const auto* invite = context().get<Dialogs>().getDialogByType<ExtraEpisodeInvite>();
        return invite && invite->isReady();
    }));
    tap("interactiveLayer.buttonMain");
    // Both are asked, since the flag says which realm is being played and the state which screen
    // is up; only the two together show that the player has arrived.
    EXPECT_TRUE(waitUntil([] { return context().flags().realm == "EE1" && MobileRoot::currentStateID() == "EE1"; }));
    run("/levelMode 0");
    run("/EEMode 0");
}

// The server-driven realms were offered only in their days of the shipped calendar, so the console reached none of
// them: with the mode on, the device answers as a test server would, with a run of each kind opening now. Each kind's
// button stands on the main map and leads in: through the invite into the realm's map, or, for the background kind,
// through its node's dialog into its level.
struct RealmKind {
    // The realm's name serves twice: as the value expected at the end and as the name of the test.
    // The callbacks are plain function pointers, which lambdas without captures and instances of
    // isReady convert to, so a kind is a simple value that can be copied into the list of
    // parameters.
    const char* realm;
    bool (*isButton)(const PanelController&);
    bool (*isOffered)();
    const char* screen;
};

// False both when no such dialog is open and when it is still on its way, so it can be waited on
// before a tap.
template <class Dialog>
bool isReady() {
    const auto* dialog = context().get<Dialogs>().getDialogByType<Dialog>();
    return dialog && dialog->isReady();
}

// The fixture already derives from a gtest test, so the parameter comes in through
// WithParamInterface and not through TestWithParam, which would bring in a second test base.
class ServerRealmKindTest : public ConsoleCommandsTest, public testing::WithParamInterface<RealmKind> {};

TEST_P(ServerRealmKindTest, IsOfferedAndEnteredFromTheConsole) {
    const RealmKind& kind = GetParam();
    launchAtLevel(33);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // Looks the button up afresh at every call, since the panels on the map can change when the
    // mode does. A button counts only if it is visible and on the stage; with no state view, the
    // loop runs over an empty list and the answer is null.
    const auto button = [&kind]() -> DialogView* {
        const auto view = MobileRoot::instance().getCurrentStateView();
        for (const auto& panel : view ? view->panels()->controllers() : StatePanels::Controllers{}) {
            if (panel && kind.isButton(*panel) && panel->view() && panel->view()->visible() && panel->view()->stage()) {
                return panel->view().get();
            }
        }
        return nullptr;
    };
    // A button that was there from the start would make the later wait pass without the mode
    // having done anything.
    EXPECT_EQ(button(), nullptr) << "the shipped calendar offers it at the launch already";
    EXPECT_EQ(first("/EEMode 1"), "EE mode is on");
    wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    ASSERT_TRUE(waitUntil([&] { return button() != nullptr; }, 5)) << "no button of the realm on the main map";
    tap(button());
    // The first dialog is the invite for three of the kinds and the node's dialog for BEES1. Both
    // have their main button under the same path, so one tap serves for all.
    ASSERT_TRUE(waitUntil(kind.isOffered, 10));
    tap("interactiveLayer.buttonMain");
    EXPECT_TRUE(waitUntil(
        [&kind] {
            // BEES1 has no map to enter and goes straight into its level, so its screen is the
            // game state. The other kinds end in a state named after the realm.
            return context().flags().effectiveRealm() == kind.realm && MobileRoot::currentStateID() == kind.screen;
        },
        20))
        << context().flags().effectiveRealm() << " " << MobileRoot::currentStateID();
}

// The typeid comparison for EES1 matches that exact class only, so a panel of a class derived from
// it is not taken for its button. The last lambda names each test after its realm, which keeps the
// names readable and requires every realm in the list to be different.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ServerRealmKindTest,
    testing::Values(
        RealmKind{"EES1", [](const PanelController& panel) { return typeid(panel) == typeid(ExtraServerEpisodePanel); },
                  &isReady<ExtraEpisodeInvite>, "EES1"},
        RealmKind{"AES1", [](const PanelController& panel) { return is<AdditionalServerEpisodePanel>(&panel); },
                  &isReady<ExtraEpisodeInvite>, "AES1"},
        RealmKind{"BEES1", [](const PanelController& panel) { return is<BackgroundServerEpisodePanel>(&panel); },
                  &isReady<BEESNodeDialogCombined>, MobileRoot::GAME_STATE},
        RealmKind{"STEES1", [](const PanelController& panel) { return is<SingleTimerEpisodePanel>(&panel); },
                  &isReady<ExtraEpisodeInvite>, "STEES1"}),
    [](const testing::TestParamInfo<RealmKind>& info) { return std::string(info.param.realm); });

// The story realm had no way in from the console: with the mode on, winning its level brings its invite, which leads
// into its map.
TEST_F(ConsoleCommandsTest, TheStoryRealmComesOnFromTheConsoleAndItsInviteAfterItsLevelLeadsIn) {
    launchAtLevel(112);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // The realm must be missing before the mode is switched on, or the invite at the end could
    // come from the shipped data.
    EXPECT_THAT(Realms::getRealmsKeys(), testing::Not(testing::Contains("SE1"))) << "the shipped data has it off";
    EXPECT_EQ(first("/EEMode 1"), "EE mode is on");
    wait(3);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // Starts the level directly, without a tap on its marker or the level's start dialog.
    MapState::startGame(LevelHelper::getLevelData(112));
    // Being in the game state is not enough: the board may still refuse input while it settles.
    // The win is asked for only once a turn can be made.
    ASSERT_TRUE(waitUntil([] { return MobileRoot::isInGameState() && !TurnState::ofLevel().inputBlocked(); }, 20));
    awaitTurn();
    run("/lvlWinF");
    ASSERT_TRUE(waitUntil([] { return isReady<LevelCompleteMobile>(); }, 30));
    // The story's invite follows the complete dialog, so that one has to be closed with its main
    // button first. The same path then names the main button of the invite.
    tap("interactiveLayer.buttonMain");
    ASSERT_TRUE(waitUntil([] { return isReady<StoryEpisodeInvite>(); }, 10)) << "no invite of the story";
    tap("interactiveLayer.buttonMain");
    EXPECT_TRUE(waitUntil([] { return context().flags().realm == "SE1" && MobileRoot::currentStateID() == "SE1"; }, 20))
        << context().flags().realm << " " << MobileRoot::currentStateID();
    run("/EEMode 0");
}

// The chest took a place of the column of the map's buttons, and the wheel's and the jigsaw's were gone.
TEST_F(ConsoleCommandsTest, TheChestComesOnFromTheConsoleBesideTheMapsOtherButtons) {
    launchAtLevel(31);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(2);
    // Tells whether a panel's button can be seen: it has a view, is visible and stands on the
    // stage. A missing map or panel gives false and does not fail the test.
    const auto shown = [](const char* panel) {
        const auto view = MobileRoot::instance().getCurrentStateView();
        const DialogView* button = view ? view->panels()->getPanelView(panel) : nullptr;
        return button && button->visible() && button->stage();
    };
    // The wheel and the jigsaw are asserted before the command, so that finding them afterwards
    // means that the chest has taken neither one's place.
    ASSERT_TRUE(shown("DailyBonusPanel"));
    ASSERT_TRUE(shown("JigsawLevelsPanel"));
    EXPECT_FALSE(shown("TimeBonusPanel"));
    EXPECT_THAT(run("/mapExtras"), testing::Contains("The chest and the piggy banks are on."));
    wait(2);
    EXPECT_TRUE(shown("TimeBonusPanel"));
    EXPECT_TRUE(shown("DailyBonusPanel"));
    EXPECT_TRUE(shown("JigsawLevelsPanel"));
    run("/mapExtras off");
}

TEST_F(ConsoleCommandsTest, TheSoundMovesToTheAssetStoresChannelsAndBackWithTheMusicOfTheScreen) {
    launchAtLevel(3);
    wait(1);
    // This is the music player of the host, which stays the same object while the sound collection
    // of the game is exchanged.
    const MusicPlayer& music = host().music();
    ASSERT_TRUE(music.isPlaying());
    EXPECT_THAT(run("/soundCollection"), testing::Contains("The sound plays from the asset store's channels."));
    EXPECT_TRUE(as<SoundCollection>(&Frame::soundsCollection()));
    // The other collection does not play through the host's music player, so that one falls
    // silent. After "off" it must play again at once, with no change of screen to start it.
    EXPECT_FALSE(music.isPlaying());
    EXPECT_THAT(run("/soundCollection off"), testing::Contains("The sound plays as shipped."));
    EXPECT_TRUE(as<AndroidSoundPlayer>(&Frame::soundsCollection()));
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(ConsoleCommandsTest, TheFarmComesOnAndOpensFromTheConsoleWhereTheShippedSettingsLeaveItOff) {
    launchAtLevel(31);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    EXPECT_NE(MobileRoot::currentStateID(), MobileRoot::FARM_STATE);
    EXPECT_THAT(run("/farm"), testing::Contains("Loading the farm's configuration."));
    // The command answers that it is loading and the farm opens only later, so the state is
    // awaited. Once it is open, the same command has nothing to do and says so.
    EXPECT_TRUE(waitUntil([] { return MobileRoot::currentStateID() == MobileRoot::FARM_STATE; }, 10));
    EXPECT_THAT(run("/farm"), testing::Contains("The farm is open already."));
}

TEST_F(ConsoleCommandsTest, TheBoosterOfferOfTheLastMovesComesOnFromTheConsole) {
    launchIntoLevel(12);
    awaitTurn();
    // Five moves are few enough to be a level's last, so the panel's absence here is due to the
    // offer being off and not to the number.
    run("/setMoves 5");
    wait(1);
    EXPECT_FALSE(find<BoosterOfferPanel>()) << "the shipped settings leave the offer off";
    EXPECT_THAT(run("/boosterOffer 1"), testing::Contains("The booster offer shows in a level's last moves."));
    // The count falls once more after the offer is on, so the panel is looked for at a change of
    // moves that it can answer.
    run("/setMoves 4");
    EXPECT_TRUE(waitUntil([this] { return find<BoosterOfferPanel>() && find<BoosterOfferPanel>()->isShown(); }, 5));
    EXPECT_THAT(run("/boosterOffer 0"), testing::Contains("The booster offer is off."));
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

/// Names a folder where the screens that these tests meet are drawn.
constexpr auto SHOTS = "SKYROWAN_CONSOLE_SHOTS";

// Does nothing unless the variable names a folder. When it does, each picture also lets a second
// of game time pass, so the test runs on a slightly longer clock than without pictures.
void takePicture(Harness& game, const std::string& name) {
    if (const char* folder = std::getenv(SHOTS)) {
        game.wait(1);
        game.savePicture(std::filesystem::path(folder) / (name + ".png"));
    }
}

// Null stands alike for a button that is absent, hidden or off the stage, so a test can wait for
// it to come or to go with the same call.
DialogView* mapButton(const char* panel) {
    const auto view = MobileRoot::instance().getCurrentStateView();
    DialogView* button = view ? view->panels()->getPanelView(panel) : nullptr;
    return button && button->visible() && button->stage() ? button : nullptr;
}

// Takes for granted that the map is on screen with an episode; off the map there is nothing to
// refer to. Ask again after each change of screen and do not keep the reference.
EpisodeView& lobbyMap() {
    return *MapStateView::shown()->currentEpisodeView();
}

class ConsoleScreensTest : public ConsoleCommandsTest {
protected:
    // Drawing is turned on only when pictures are wanted, so an ordinary run goes through the same
    // steps without rendering.
    ConsoleScreensTest() : ConsoleCommandsTest(std::getenv(SHOTS) != nullptr) {}
};

// Friends were reached only with a game server: from the console, the player logs in as a test member with the debug
// tools' friends, and meets them on the map, beside a level and in the messages, where the device answers as a server.
TEST_F(ConsoleScreensTest, TheFriendsComeFromTheConsoleAndAreMetOnTheMapBesideALevelAndInTheMessages) {
    launchAtLevel(5);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(2);
    EXPECT_FALSE(mapButton("MessagesInfoPanel")) << "the shipped game shows no messages without a social network";
    EXPECT_TRUE(lobbyMap().friendsAvatars().empty());

    // Integration mode comes first, because the test messages counted further down arrive only in
    // that mode.
    EXPECT_THAT(run("/setIntegrationMode 1"), testing::Contains("Integration mode is turned on."));
    EXPECT_THAT(run("/friends"),
                testing::Contains("testPlayer is logged in with 30 test friends, and 10 more profiles to invite."));
    ASSERT_TRUE(waitUntil([] { return mapButton("MessagesInfoPanel") != nullptr; }, 5));
    ASSERT_TRUE(waitUntil([] { return !lobbyMap().friendsAvatars().empty(); }, 5));
    // Each stands at the marker of their last level; the one at the heroine's, who stood behind her, steps aside.
    // Those who have come into the episodes still closed, from level 7 on, and two or more episodes ahead from level
    // 13, have no marker on the map, and stand nowhere.
    wait(1);
    const DisplayObject& heroine = *lobbyMap().personagesController()->mainPersonageView();
    // The heroine's box in the coordinates of her parent, so that its left edge can be compared
    // with the place of the friend beside her.
    const Rectangle body = heroine.getBounds(heroine.parent());
    std::vector<int> standing;
    for (const Ref<LevelViewFriends>& group : lobbyMap().friendsAvatars()) {
        standing.push_back(group->levelId());
        const std::optional<Point> slot = lobbyMap().getAvatarTargetPosition(group, group->levelId());
        ASSERT_TRUE(slot);
        EXPECT_EQ(group->y(), slot->y);
        // Friends at other levels stand exactly on their slot. Only at level 5, where the heroine
        // is, may x differ from it, while y must agree for all.
        if (group->levelId() != 5) {
            EXPECT_EQ(group->x(), slot->x) << "level " << group->levelId();
            continue;
        }
        const Rectangle own = group->getBounds(group.get());
        EXPECT_LT(group->x(), slot->x);
        // The left side is the right edge of the friend: its own bounds are scaled and moved by
        // its x. With x = 100, own.x = -20, own.width = 40 and a scale of 0.5, the edge is 100 +
        // 20 * 0.5 = 110, which must not pass the heroine's left edge.
        EXPECT_LE(group->x() + (own.x + own.width) * group->scaleX(), body.x) << "the friend stands clear of her";
    }
    // Friends 0 to 4 give levels 2 to 6, with friend 3 at the player's own level 5. The order of
    // the groups is not fixed, so it is not compared.
    EXPECT_THAT(standing, testing::UnorderedElementsAre(2, 3, 4, 5, 6)) << "friend N has played N + 2 levels";
    takePicture(*this, "mapWithFriends");

    // Beside the level, the friends who have come further, best first, each offered a life.
    run("/popup LevelStartMobile");
    ASSERT_TRUE(waitUntil([] { return isReady<LevelStartMobile>(); }, 5));
    auto* leaderboard = as<Leaderboard>(context().get<Dialogs>().getDialogByType<LevelStartMobile>()->panel().get());
    ASSERT_TRUE(leaderboard) << "the level's dialog shows no friends";
    std::vector<std::string> shown;
    for (const Ref<LeaderboardItemData>& row : leaderboard->rows()) {
        shown.push_back(row->friendModel()->user->ExternalID);
    }
    EXPECT_THAT(shown, ElementsAre("fakeFBFriend_29", "fakeFBFriend_28", "fakeFBFriend_27", "fakeFBUser_30"))
        << "the three best of those who have come past the level, and one to invite";
    // Holds the friend itself and not the row, so that the mark of the sent life can be read even
    // if the rows are built again after the reply.
    const Ref<FriendModel> best = leaderboard->rows().front()->friendModel();
    EXPECT_TRUE(leaderboard->rows().front()->isSendLives());
    takePicture(*this, "leaderboard");
    tap(leaderboard->view()->getButtonByName(Leaderboard::SEND_BUTTON_NAME).get());
    // A life is pending until the device has answered. Only then is the friend marked and the
    // offer gone from the row.
    ASSERT_TRUE(waitUntil([&] { return leaderboard->pendingLifeIds().empty(); }, 5));
    EXPECT_TRUE(best->sended["life"].toBool()) << "the device took the life as a server would";
    EXPECT_FALSE(leaderboard->rows().front()->isSendLives());
    takePicture(*this, "leaderboardAfterSending");
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);

    // In integration mode the five test messages follow the messages' reply; their senders become friends.
    ASSERT_TRUE(waitUntil([] { return MessagesMobile::messagesCount() == 5; }, 7));
    // One sender is looked up to stand for the five.
    EXPECT_TRUE(FriendsModelData::getFriendBySid("10003"));
    tap(static_cast<DisplayObject*>(mapButton("MessagesInfoPanel")));
    ASSERT_TRUE(waitUntil([] { return isReady<MessagesMobile>(); }, 5));
    MessagesMobile& messages = *context().get<Dialogs>().getDialogByType<MessagesMobile>();
    ASSERT_EQ(messages.rows().size(), 5U);
    takePicture(*this, "messages");
    // Set before the messages are answered, so that the effect of the gift can be counted: 2 lives
    // and the one given make 3.
    Main::userModel()->setLives(2, "test");
    tap(messages.view()->getButtonByName(MessagesMobile::MAIN_BUTTON).get());
    // The main button answers all the messages in one go, and the count reaches zero only when the
    // last is dealt with.
    EXPECT_TRUE(waitUntil([] { return MessagesMobile::messagesCount() == 0; }, 10))
        << "the requests were answered and the gifts taken";
    EXPECT_EQ(Main::userModel()->lives(), 3) << "one gift was a life";
    takePicture(*this, "messagesAnswered");
    context().get<Dialogs>().hideAllDialogs(true);

    // The profiles who do not play are offered to be invited.
    run("/popup AskForHelpMobile");
    ASSERT_TRUE(waitUntil([] { return isReady<AskForHelpMobile>(); }, 5));
    takePicture(*this, "invite");
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);

    EXPECT_THAT(run("/friends off"), testing::Contains("The test friends are gone."));
    // Taking the friends away also takes the messages button, which returns the map to the state
    // checked at the start of the test.
    EXPECT_TRUE(waitUntil([] { return mapButton("MessagesInfoPanel") == nullptr; }, 5));
    EXPECT_TRUE(lobbyMap().friendsAvatars().empty());
    run("/setIntegrationMode 0");
}

// The console's map extras were met only by the chest: the piggy banks stand beside the levels still to be won, and the
// box of a level won for the first time pays.
TEST_F(ConsoleScreensTest, TheRewardBoxesComeOnFromTheConsoleAndTheBoxOfALevelWonPays) {
    launchAtLevel(4);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(2);
    EXPECT_TRUE(lobbyMap().rewardBoxViews().empty()) << "the shipped settings leave the boxes off";
    EXPECT_THAT(run("/mapExtras"), testing::Contains("The chest and the piggy banks are on."));
    ASSERT_TRUE(waitUntil([] { return !lobbyMap().rewardBoxViews().empty(); }, 5));
    // Read before the level is started, so that everything the win and the box pay lies above this
    // amount.
    const double coins = Main::userModel()->balance();
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    MapState::startGame(LevelHelper::getLevelData(4));
    ASSERT_TRUE(waitUntil([] { return MobileRoot::isInGameState() && !TurnState::ofLevel().inputBlocked(); }, 20));
    awaitTurn();
    run("/lvlWinF");
    ASSERT_TRUE(waitUntil([] { return isReady<LevelCompleteMobile>(); }, 30));
    tap("interactiveLayer.buttonMain");
    // The box comes after the complete dialog has been closed by the tap above, and its own main
    // button then takes the reward.
    ASSERT_TRUE(waitUntil([] { return isReady<RewardBoxMobile>(); }, 20)) << "the box of level 4 did not burst";
    takePicture(*this, "rewardBox");
    tap("interactiveLayer.buttonMain");
    // At least 40 more and not exactly 40, because the level itself may pay too. The difference is
    // printed on a failure.
    EXPECT_TRUE(waitUntil([coins] { return Main::userModel()->balance() >= coins + 40; }, 20))
        << "level 4's box pays 40 coins: " << Main::userModel()->balance() - coins;
    run("/mapExtras off");
}

// The realms' mode reads the configuration again, which held every dialog in the start's state: the wheel and the quit
// dialog never showed again, and switching the mode off put a button of a realm on the map whose view is no more.
TEST_F(ConsoleCommandsTest, TheMapsDialogsShowAgainAfterTheRealmsModeIsSwitchedOnAndOff) {
    launchAtLevel(12);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(2);
    // Both directions are tried in one game, since switching off reads the configuration again
    // just as switching on does, and the second pass starts from what the first has left.
    for (const char* line : {"/EEMode 1", "/EEMode 0"}) {
        run(line);
        wait(4);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
        // Back asks to quit only when no dialog is in front to be closed, so the dialogs are
        // hidden and given a second to go before it.
        pressBack();
        EXPECT_TRUE(waitUntil([] { return isReady<QuitGamePopup>(); }, 5)) << "no quit dialog after " << line;
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
        // The button is looked up in each pass, because the map's panels may have been built anew
        // since the last one.
        tap(static_cast<DisplayObject*>(mapButton("DailyBonusPanel")));
        EXPECT_TRUE(waitUntil([] { return isReady<DailyBonusMobile>(); }, 5)) << "no wheel after " << line;
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }
}

} // namespace
} // namespace skyrowan
