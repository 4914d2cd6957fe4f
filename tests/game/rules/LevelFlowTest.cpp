/*
 * Plays a small, plain level to its end in different ways and checks what is won, lost, saved,
 * logged and offered. A test passes its own goals and moves to the fixture, which launches the
 * level and waits for the first turn. The test then either announces a guaranteed win over the bus
 * or sets the moves and ends a turn by hand. The result counts as reached when the server no
 * longer reports a started game, and only then are the save and the player read. Screens and
 * dialogs follow with a delay, so they are awaited separately.
 */
#include "engine/core/Json.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/screen/win/WinLevelSubstrate.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/contracts/ItemContract.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateMachine.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr int LEVEL = 2;

/// The real game on its second level, whose goals and moves each test replaces.
class LevelFlowTest : public HarnessTest {
protected:
    LevelFlowTest() : HarnessTest({.boot = Boot::Nothing}) {}

    /// The looks of the screens are not in question here.
    void TearDown() override {
        // Takes the collected faults out and fails only on uncaught errors and stalls. The match
        // is by prefix, because the text of a fault begins with its kind and may go on with
        // details.
        for (const std::string& fault : faults().take()) {
            for (const Fault::Kind kind : {Fault::Kind::UncaughtError, Fault::Kind::Stall}) {
                EXPECT_THAT(fault, testing::Not(testing::StartsWith(Fault{kind}.toString())));
            }
        }
    }

    // Merges the test's settings over a base level, so a test names only what differs: a setting
    // of m replaces the 3 moves here, and a setting of M replaces the map. The level is launched
    // and has its first turn ready on return.
    void play(std::string_view settings) {
        std::string map = "b0";
        // Builds 81 equal cells. A bar opens each new group of nine, before cells 9, 18 and so on,
        // and a semicolon stands between the others.
        for (int cell = 1; cell < 81; ++cell) {
            map += cell % 9 == 0 ? "|b0" : ";b0";
        }
        const Value level =
            Json::parse(R"({"id": 2, "e": 1, "m": 3, "s": [9e5, 2e6, 3e6], "bC": 5, "c": "111111111"})");
        level.set("M", map);
        launchIntoLevel(LEVEL, SerializableObject::mergeObjects(level, Json::parse(settings)));
        // Counts each announcement, so a win that is reported twice shows up as 2.
        context().bus().addEventListener(GameEvents::GAME_WIN, callback([this] { ++wins; }));
        awaitTurn();
    }

    bool awaitTurn() {
        return await("a turn", [] {
            // The ready state alone is not enough: the level must also have finished its setup.
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
        });
    }

    bool awaitResult() {
        return await("the result", [] { return !context().get<Server>().getIsGameStarted(); });
    }

    /// Ends a turn with that many moves left.
    void settleWith(int movesLeft) {
        // The moves must be set before the turn is ended, since the end of the move is where the
        // level judges them. The state goes to idle first, as after a real move, and the short
        // wait lets the consequences begin.
        player().setMoves(movesLeft);
        TurnState::ofLevel().setState(GameStates::IDLE);
        context().level().field->moveEnd();
        wait(0.5);
    }

    bool runOutOfMoves() {
        settleWith(0);
        return await("the offer", [] { return context().get<Dialogs>().getDialogByType<LevelFailedIngameMobile>(); });
    }

    static AppUserModel& player() { return *Main::userModel(); }
    template <class Dialog>
    static Dialog* shown() {
        // Gives null when another dialog, or none, is in front. Wait with isReady before using the
        // view.
        return as<Dialog>(context().get<Dialogs>().currentDialog());
    }
    template <class Dialog>
    static bool isReady() {
        return shown<Dialog>() && shown<Dialog>()->isReady();
    }
    // Null until the level has an entry in the player's history, which is why one test asks for
    // that first.
    static Ref<HistoryItemContract> saved() { return player().getLevelFromHistory(LEVEL, "Lobby"); }
    static void guaranteeWin() { context().bus().dispatch(GameEvents::TASK_GUARANTED_COMPLETE); }

    int wins = 0;
};

TEST_F(LevelFlowTest, MetGoalsWinOnceUseUpTheMovesAndSaveAStarWhateverTheScore) {
    play(R"({"T": 98, "g": 5, "cM": {"b1": 99}, "lC": {"tc": 9}})");
    guaranteeWin();
    ASSERT_TRUE(awaitResult());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(player().moves(), 0);
    // The lowest of the score limits is 900000, and the saved score is one above it. The win lifts
    // a lower score just over the limit, which is what earns the star.
    EXPECT_EQ(saved()->scores(), 900001);
    EXPECT_GE(saved()->stars(), 1);
    EXPECT_TRUE(await("the map", [] { return MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE; }));
}

TEST_F(LevelFlowTest, AFinishedLevelTakesItsSessionWithItAndTheNextStartsClean) {
    play(R"({"T": 98, "g": 5, "cM": {"b1": 99}, "lC": {"tc": 9}})");
    bool isMapStarted = false;
    // The event is used because the new state's id could already be set while the old screen is
    // still being taken down.
    MobileRoot::instance().addEventListener(StateMachine::STATE_STARTED, callback([&isMapStarted] {
                                                isMapStarted = MobileRoot::currentStateID() == MobileRoot::LOBBY_STATE;
                                            }));
    guaranteeWin();
    ASSERT_TRUE(awaitResult());
    // The level's screen has gone once the map's has started.
    ASSERT_TRUE(await("the map", [&isMapStarted] { return isMapStarted; }));
    // Nothing of the level won is left: its field, its screen's view, its state and the flags of its end.
    const LevelSession& left = context().level();
    EXPECT_FALSE(left.field);
    EXPECT_FALSE(left.globalLayerMobile);
    EXPECT_FALSE(left.turn);
    EXPECT_FALSE(left.endGameInitialized);
    EXPECT_FALSE(left.initialized);
    // What outlives a level stays.
    ASSERT_TRUE(context().flags().currentLevel);
    EXPECT_EQ(context().flags().realmLevelKey(), "Lobby" + std::to_string(context().flags().currentLevel->id()));

    // A colour bomb's blast left standing would keep the next level from ever being lost.
    context().level().bombBlowing = true;
    // Starts the level directly, without the map's dialogs, so the flag must be cleared by the
    // start of the level itself.
    MobileRoot::instance().startState("game", Value::list({LevelHelper::getLevelById(LEVEL)}));
    ASSERT_TRUE(awaitTurn());
    EXPECT_FALSE(context().level().bombBlowing);
    EXPECT_FALSE(context().level().endGameInitialized);
    EXPECT_TRUE(context().level().field);
}

TEST_F(LevelFlowTest, TheResultCountsEveryBonusChipThatTheLevelScored) {
    // The limits are low here, so the bonus chips pass them by far and the saved score is the real
    // one, not one lifted to a limit.
    play(R"({"m": 8, "s": [100, 200, 300], "T": 98, "g": 5, "cM": {"b1": 99}, "lC": {"tc": 9}})");
    guaranteeWin();
    int scored = 0;
    const auto dialog = [&scored] {
        // Each poll keeps the highest score seen, since bonus chips go on adding to it and it may
        // be reset once the level is over.
        scored = std::max(scored, ScoresManager::current());
        return context().get<Dialogs>().getDialogByType<LevelCompleteMobile>();
    };
    ASSERT_TRUE(await("the result dialog", [&] { return dialog() && !context().get<Server>().getIsGameStarted(); }));
    // Goes on polling for up to 3 seconds while the dialog is open, to catch points that come
    // late. The outcome is not checked, as staying open is the normal case.
    waitUntil([&] { return !dialog(); }, 3);
    EXPECT_EQ(player().moves(), 0);
    // Eight moves at 500 points or more give at least 4000.
    EXPECT_GE(scored, 8 * 500) << "each move left is worth a bonus chip";
    EXPECT_EQ(saved()->scores(), scored) << "the save holds less than the level scored";
    const std::string shown = as<TextField>(dialog()->view()->getDisplayByName("background.yourScoreTF"))->text();
    std::string digits;
    // The shown text may hold words or marks between the digits, so only the digits are compared.
    std::ranges::copy_if(shown, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    EXPECT_EQ(digits, std::to_string(scored)) << shown;
}

TEST_F(LevelFlowTest, ATimedLevelWonWithMovesLeftEnds) {
    play(R"({"T": 72, "t": 60, "cM": {"b1": 99}})");
    guaranteeWin();
    EXPECT_TRUE(awaitResult());
    // On a timed level the 3 moves of the base settings are left alone, so the end must not wait
    // for them to run out.
    EXPECT_EQ(player().moves(), 3);
}

TEST_F(LevelFlowTest, ALimitedSpecialIsFiredAtTheWinLikeAnyOther) {
    play(R"({"T": 64, "cM": {"b1": 99}})");
    const Ref<GameChip> special = ChipTypes::getChipByType(ChipTypes::COMB_4X_LIMITED_HORIZONTAL, 6);
    // The cell has to be emptied before the special chip can take its place.
    context().level().field->balls[{0, 0}]->destroy();
    context().level().field->addBall({0, 0}, special);
    guaranteeWin();
    EXPECT_TRUE(awaitResult());
    EXPECT_TRUE(special->destroyed());
}

TEST_F(LevelFlowTest, AnAnswerWithNothingToPlayOnWithOpensTheOfferAgain) {
    play(R"({"T": 1})");
    ASSERT_TRUE(runOutOfMoves());
    wait(2);
    // The offer goes without its own answer, so that the test can give one in its place.
    Dialogs& dialogs = context().get<Dialogs>();
    const Ref<DialogMobile> first = dialogs.currentDialog();
    // Replaces the dialog's answers with one that does nothing. Without this, removing the dialog
    // could give its own answer and end the level first.
    first->prepareToShow({}, {}, Value::list({callback([] {})}));
    dialogs.removeDialog(first);
    ASSERT_FALSE(dialogs.getDialogByType<LevelFailedIngameMobile>(false));

    // Says that the player goes on, although no moves were bought. The level can neither continue
    // nor be lost, so the offer has to return while the game stays open on the server.
    GameTasksMobile::gameLoosePopupCallback(true);
    wait(2);
    EXPECT_TRUE(dialogs.getDialogByType<LevelFailedIngameMobile>(false));
    EXPECT_TRUE(context().get<Server>().getIsGameStarted());
}

TEST_F(LevelFlowTest, AScoreLevelIsPlayedToItsLastMove) {
    play(R"({"T": 1})");
    // The score is above the first limit of 900000, yet with a move left there must be no win. It
    // is also saved unchanged, since it needs no lifting.
    ScoresManager::setCurrent(950000);
    settleWith(1);
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(wins, 0);
    settleWith(0);
    ASSERT_TRUE(awaitResult());
    EXPECT_EQ(saved()->scores(), 950000);
}

TEST_F(LevelFlowTest, AWinWithNoMovesLeftDimsTheFieldFully) {
    play(R"({"T": 1})");
    const Value dimming = Config::getAnimationConfig(WinLevelSubstrate::CONFIG_NAME)["substrate"];
    ASSERT_FALSE(dimming.isNull());
    // Starting from 0 there is no drop in moves to measure, yet the field must become just as dark
    // as when 4 moves run down to 0.
    for (const int startMoves : {0, 4}) {
        player().setMoves(startMoves);
        const auto substrate = make<WinLevelSubstrate>();
        substrate->onMovesChange(0);
        wait(dimming["delay"].toNumber() + 0.5);
        ASSERT_FALSE(substrate->children().empty());
        EXPECT_NEAR(substrate->children().front()->alpha(), dimming["alpha"].toNumber(), 1e-6) << startMoves;
        substrate->dispose();
    }
}

TEST_F(LevelFlowTest, RefusingToPlayOnSavesALossAndLogsWhatWasLeft) {
    play(R"({"T": 66, "g": 4, "cM": {"b2": 3}})");
    const int livesInLevel = player().lives();
    ScoresManager::setCurrent(900);
    Value log;
    // The log is reset as soon as the result dialogs begin.
    context().one<DialogManager>().addEventListener(
        DialogManager::QUEUE_STATE_CHANGE,
        callback([&log] { log = log.valueOr(Json::parse(GameTasksMobile::gameLogData()->toString())); }));
    GameTasksMobile::initializeGameLoose();
    GameTasksMobile::gameLoosePopupCallback(false);
    // The refusal is given a second time, and the loss is still counted only once below.
    GameTasksMobile::gameLoosePopupCallback(false);
    context().one<DialogManager>().removeEventListeners(DialogManager::QUEUE_STATE_CHANGE);

    EXPECT_FALSE(context().get<Server>().getIsGameStarted());
    EXPECT_FALSE(saved()->isWon());
    EXPECT_EQ(player().lives(), livesInLevel) << "the life taken at the start is not given back";
    EXPECT_EQ(context().get<PlayerStats>().getPlayerStatsData()->loseLevelCounts["Lobby2"], 1);
    // Joins four fields of the log so that one comparison covers them; 900 is the score set above
    // and 4 is the g of the settings.
    EXPECT_EQ(fmt::format("{} {} {} {}", log["r"].toString(), log["s"].toInt(), log["tL"]["i"].toInt(),
                          log["tL"]["e"].toInt()),
              "m 900 4 3");
}

TEST_F(LevelFlowTest, RefusingTheOfferByItsButtonLosesTheLevelWithItsLifeAndOffersARetry) {
    launchAtLevel(LEVEL);
    // The lives are read on the map, before the level takes one. The other tests launch straight
    // into the level and cannot see that step.
    const int livesOnTheMap = player().lives();
    enterLevel(LEVEL);
    ASSERT_TRUE(awaitTurn());
    ASSERT_EQ(player().lives(), livesOnTheMap - 1);
    ASSERT_TRUE(runOutOfMoves());
    ASSERT_TRUE(await("the offer", [] { return isReady<LevelFailedIngameMobile>(); }));
    tap(shown<LevelFailedIngameMobile>()->view()->getDisplayByName("interactiveLayer.buttonClose"));

    ASSERT_TRUE(await("the failed dialog", [] { return isReady<LevelFailedMobile>(); }));
    EXPECT_FALSE(context().get<Server>().getIsGameStarted());
    // A lost level may leave no entry at all, and either case is fine as long as no win is saved.
    EXPECT_TRUE(!saved() || !saved()->isWon());
    EXPECT_EQ(player().lives(), livesOnTheMap - 1) << "the life taken at the start is not given back";
    EXPECT_EQ(context().get<PlayerStats>().getPlayerStatsData()->loseLevelCounts["Lobby2"], 1);
    // Holds the dialog by reference, because the tap closes it and its retry flag is read
    // afterwards.
    const Ref<LevelFailedMobile> dialog = shown<LevelFailedMobile>();
    tap(dialog->view()->getDisplayByName("interactiveLayer.buttonMain"));
    EXPECT_TRUE(dialog->isRetry());
    ASSERT_TRUE(await("the start dialog", [] { return isReady<LevelStartMobile>(); }));
    EXPECT_EQ(as<TextField>(shown<LevelStartMobile>()->view()->getDisplayByName(LevelStartMobile::DIALOG_TITLE_TF_NAME))
                  ->text(),
              "Level 2");
}

TEST_F(LevelFlowTest, ALevelStartedAnywhereForgetsTheLastGuarantee) {
    play(R"({"T": 1})");
    // Plays the part of a guarantee used in an earlier level. The next level starts without the
    // map, so no dialog on the way could clear the flag.
    GameTasksMobile::lossAsks().guaranteedUsed = true;
    MobileRoot::instance().startState("game", Value::list({LevelHelper::getLevelById(LEVEL)}));
    ASSERT_TRUE(awaitTurn());
    EXPECT_FALSE(GameTasksMobile::lossAsks().guaranteedUsed);
}

TEST_F(LevelFlowTest, BoostersAreOfferedAfterTheirLevelAndCountedFromTheItems) {
    play(R"({"T": 1})");
    const auto ids = [](const BoosterMobile::Boosters& boosters) {
        std::vector<int> found;
        std::ranges::transform(boosters, std::back_inserter(found), [](const auto& each) { return each->id(); });
        return found;
    };
    EXPECT_EQ(BoosterMobile::boostersList().size(), 25U);
    EXPECT_THAT(ids(BoosterMobile::getEnabledBoosters(17, false)), testing::ElementsAre(1));
    EXPECT_THAT(ids(BoosterMobile::getBoostersForBonusLevel(0, false)), testing::ElementsAre(1, 120));

    std::vector<int> changed;
    // The first update sets the known counts, so that only later changes are reported to the
    // listener.
    BoosterMobile::updateUser();
    Scope scope;
    scope.listen(context().bus(), BoosterEvent::BOOSTER_UPDATE_COUNT,
                 callback([&](BoosterMobile& booster) { changed.push_back(booster.id()); }));
    player().items()->push_back(ItemContract::of(123, 4));
    BoosterMobile::updateUser();
    // Only the booster whose number changed is announced, not the whole list.
    EXPECT_THAT(changed, testing::ElementsAre(123));
    EXPECT_EQ(BoosterMobile::getBoosterByType(123)->count(), 4);

    // A second purchase, or a server's list, may hold a second record of one booster.
    player().items()->push_back(ItemContract::of(123, 3, 0, 2));
    BoosterMobile::updateUser();
    // Records of the same booster are added up: 4 + 3 = 7. The last record does not replace the
    // first.
    EXPECT_EQ(BoosterMobile::getBoosterByType(123)->count(), 7);
}

TEST_F(LevelFlowTest, TheBonusOfAWinEndsHoweverLongItsChipsWouldCascade) {
    // Three colours, and two portals that lift chips from low in one column to high in another: each volley of the
    // special chips cascades into more of them, and the bonus went on firing them for many minutes.
    const std::string column = "b0;b0;b0;b0;b0;b0;b0;b0;b0";
    // Six more groups of nine cells, which with the three plain ones in front make up the full 81.
    // The capital and small letters mark the two ends of each portal.
    const std::string lifted = "|b0;b0;b0;b0,Q;b0;b0;b0;b0;b0|" + column + "|b0;b0;b0;b0;b0;b0;b0;b0,q;b0|" + column +
                               "|b0;b0,Z;b0;b0;b0;b0;b0;b0;b0|b0;b0;b0;b0;b0;b0;b0;b0,z;b0";
    const Value settings = Json::parse(R"({"m": 30, "bC": 3, "T": 1})");
    settings.set("M", column + "|" + column + "|" + column + lifted);
    play(Json::write(settings));
    const double won = gameSeconds();
    guaranteeWin();
    // The limit for waiting is far above the 150 seconds allowed, so a bonus that is too long
    // still ends and fails with its measured time.
    ASSERT_TRUE(waitUntil([] { return !context().get<Server>().getIsGameStarted(); }, 1500));
    EXPECT_LT(gameSeconds() - won, 150);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(player().moves(), 0);
}

} // namespace
} // namespace skyrowan
