/*
 * Drives the running game through its jigsaw levels by touches, from the map into the level and on
 * to the result. A test launches at some level, enters a jigsaw and waits until the pieces are
 * dealt; only then are the screen, its field and its panels examined. Two counters fed by the
 * event bus show how often a level started and became ready, which exposes a start that happens
 * twice or comes too late. What a play costs or earns is read from the user model and the save.
 */
#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/jigsaw/dialogs/SkipJigsawGame.h"
#include "game/jigsaw/panels/SkipJigsawPanelController.h"
#include "game/jigsaw/screen/JigsawStateView.h"
#include "game/level/dialogs/LevelCompleteJigsaw.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelStartJigsaw.h"
#include "game/level/hud/BoostersPanel.h"
#include "game/level/screen/win/LevelWinInGameCustomAnimation.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/puzzle/JPField.h"
#include "game/puzzle/JPPiece.h"
#include "game/puzzle/JPPieceView.h"
#include "game/puzzle/JPPiecesGroup.h"
#include "game/puzzle/JPTargetBoard.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterJigsawMobile.h"
#include "game/rules/goals/flow/WinFlow.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/Bot.h"
#include "playtest/bots/JigsawHands.h"
#include "playtest/driver/Search.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

constexpr int MAIN_LEVEL = 19;
// The id has to agree with MAIN_LEVEL, under which the win is looked up in the history. Three rows
// and three columns give the nine groups that the tests count.
constexpr auto MAIN_JIGSAW = R"({"id": 19, "T": 16384, "e": 2, "s": [1000, 2000, 3000],
                                 "jP": {"r": 3, "c": 3, "pic": "episode_4"}})";

/// The real game on the main map, from where a jigsaw level is entered as the map enters it.
class JigsawScreenTest : public HarnessTest {
protected:
    // Nothing is booted here because each test launches at a level of its own.
    JigsawScreenTest() : HarnessTest({.boot = Boot::Nothing}) {}

    // The dialogs of the start are closed first, since they would stand in front of the map. The
    // counters begin to listen only after that, so they hold nothing from the launch itself.
    void launchAt(int level) {
        launchAtLevel(level, 2);
        wait(2);
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
        _scope.listen(context().bus(), GameEvents::LEVEL_START, callback([this] { ++_levelStarts; }));
        _scope.listen(context().bus(), GameEvents::JIGSAW_LEVEL_READY, callback([this] { ++_readies; }));
    }

    void enterMainJigsaw() {
        enterLevel(MAIN_LEVEL, Json::parse(MAIN_JIGSAW));
        awaitDeal(1);
    }

    // The count is the total since the launch, not the number of further deals: after a retry it
    // is 2. The comparison is exact, so a deal too many makes the wait fail instead of passing
    // unseen.
    void awaitDeal(int count) {
        await("the dealt pieces", [this, count] { return _readies == count && JigsawHands::isReady(); });
    }

    // Dereferences the current screen, so it may be called only while a jigsaw is shown.
    static JigsawStateView& screen() { return *JigsawHands::screen(); }

    // Gives null when the panel is missing or its controller is of another type, so callers check
    // it before use.
    template <class Panel>
    static Panel* panel(std::string_view name) {
        return dynamic_cast<Panel*>(screen().panels()->getPanelController(name));
    }

    // Looks in whichever state is current, so it serves the map's panels as well as those of the
    // jigsaw screen.
    void tapPanel(std::string_view name) {
        StateView* view = MobileRoot::instance().getCurrentStateView();
        tap(Search(view->panels()->getPanelView(std::string(name))).topmost<Button>());
    }

    /// Puts the puzzle together by touches.
    void solve() {
        JigsawHands hands(*this, 1);
        // Held by reference, so that the condition can still ask the field if the screen lets go
        // of it at the end.
        const Ref<JPField> field = screen().field();
        // The condition does the work: each time it is asked it drags one piece and then looks
        // whether the picture is whole.
        await("the whole picture", [&hands, &field] {
            hands.dragPiece();
            return field->isFinished();
        });
    }

    Scope _scope;
    int _levelStarts = 0;
    int _readies = 0;
};

TEST_F(JigsawScreenTest, AJigsawLevelIsPlayedByDraggingAndItsWinCountsLikeAnyLevel) {
    launchAt(MAIN_LEVEL);
    // Read before entering, because the play takes its life on the way in.
    const int lives = Main::userModel()->lives();
    enterMainJigsaw();
    EXPECT_EQ(_levelStarts, 1);
    EXPECT_EQ(_readies, 1);
    EXPECT_EQ(Main::userModel()->lives(), lives - 1);
    ASSERT_TRUE(screen().field());
    EXPECT_EQ(screen().field()->groups().size(), 9U);
    solve();
    await("the level's result", [] { return Bot::shownOutcome() == Bot::Outcome::Won; });
    const auto won = HistoryItemContract::find(context().get<GameSave>().startGameContract()->history(), MAIN_LEVEL);
    ASSERT_TRUE(won);
    // A finished picture is a perfect play.
    EXPECT_EQ(won->stars(), 3);
}

TEST_F(JigsawScreenTest, ARetryOnTheRunningScreenRenewsTheLevelOnce) {
    launchAt(MAIN_LEVEL);
    const int lives = Main::userModel()->lives();
    enterMainJigsaw();
    // Kept referenced so that the old field's address cannot be used again for the new one, which
    // would defeat the comparison below.
    const Ref<JPField> first = screen().field();
    const Value level = Json::parse(MAIN_JIGSAW);
    // A retry is a play of its own: the server is told first, which costs a second life, and then
    // the same state is started again over the running screen.
    context().get<Server>().playGame({}, MAIN_LEVEL, {}, context().flags().realm);
    MobileRoot::instance().startState(MobileRoot::JIGSAW_STATE, Value::list({level}));
    awaitDeal(2);
    EXPECT_EQ(_levelStarts, 2);
    EXPECT_EQ(Main::userModel()->lives(), lives - 2);
    EXPECT_NE(screen().field(), first.get());
    EXPECT_EQ(screen().field()->groups().size(), 9U);
    // The new play's win is heard, and shows.
    WinFlow::debugEndGame(true);
    await("the win message", [] {
        // The screen may already be gone when this is asked, so the pointer is tested before the
        // search.
        return JigsawHands::screen() && Search(JigsawHands::screen()).topmost<LevelWinInGameCustomAnimation>();
    });
    await("the level's result", [] { return Bot::shownOutcome() == Bot::Outcome::Won; });
}

TEST_F(JigsawScreenTest, TheBoostersShowThePictureOnceAndHideTheInnerPieces) {
    launchAt(MAIN_LEVEL);
    enterMainJigsaw();
    // The boosters must be in stock before their slots are tapped.
    stockBoosters(2);
    auto* boosters = panel<BoostersPanel>("JigsawBoostersPanel");
    ASSERT_TRUE(boosters);
    JPField& field = *screen().field();
    tap(boosters->getSlotByBoosterId(BoosterJigsawMobile::PREVIEW_ID)->view());
    wait(1);
    EXPECT_TRUE(field.isPreviewMode());
    EXPECT_EQ(field.board()->targetImage()->alpha(), 0.5);
    tap(boosters->getSlotByBoosterId(BoosterJigsawMobile::EDGES_ID)->view());
    wait(1);
    ASSERT_TRUE(field.isEdgePiecesMode());
    // Of three by three pieces, only the middle one has no side on the border.
    for (const auto& group : field.groups()) {
        // No pieces have been joined yet, so the first piece of a group is its only one.
        const JPPiece& piece = *group->piecesList().front();
        EXPECT_EQ(piece.view()->visible(), piece.isEdgePiece()) << "piece " << piece.id();
    }
    // Another booster leaves the field as it is.
    screen().boosterApplied(BoosterMobile::getBoosterByType(1).get());
    // A booster of another type passes through the screen's handler without switching the preview
    // off.
    EXPECT_TRUE(field.isPreviewMode());
}

TEST_F(JigsawScreenTest, TheSkipComesUpAfterAWhileAndItsPurchaseFinishesThePicture) {
    launchAt(MAIN_LEVEL);
    enterMainJigsaw();
    // Held, since the panel goes with the screen after the win.
    const Ref<SkipJigsawPanelController> skip = panel<SkipJigsawPanelController>(SkipJigsawPanelController::PANEL_NAME);
    ASSERT_TRUE(skip && skip->view());
    EXPECT_FALSE(skip->view()->visible());
    // Half a second past the delay, so that the check does not fall on the very moment of showing.
    wait(SkipJigsawPanelController::SHOW_DELAY + 0.5);
    EXPECT_TRUE(skip->view()->visible());

    context().get<Ledger>().grant(Ledger::COINS, 500, "test");
    // The grant goes to the ledger; the user data is fetched again before the balance is read, so
    // that the later comparisons start from the new sum.
    context().get<Server>().getUserData(callback(&Main::updateUser));
    const double coins = context().get<GameSave>().startGameContract()->game->currency;
    // Going on buys nothing.
    tapPanel(SkipJigsawPanelController::PANEL_NAME);
    await("the skip's question", [] { return is<SkipJigsawGame>(Bot::readyDialog()); });
    tap("interactiveLayer.buttonContinue");
    await("the question gone", [] { return !context().get<Dialogs>().currentDialog(); });
    // Opening the question and declining it must leave the balance exactly as it was.
    EXPECT_EQ(context().get<GameSave>().startGameContract()->game->currency, coins);

    tapPanel(SkipJigsawPanelController::PANEL_NAME);
    await("the skip's question", [] { return is<SkipJigsawGame>(Bot::readyDialog()); });
    int completions = 0;
    // Listens before the purchase, so that the completion it sets off is counted, and counted
    // once.
    _scope.listen(context().bus(), GameEvents::JIGSAW_PUZZLE_COMPLETED, callback([&completions] { ++completions; }));
    tap("interactiveLayer.buttonSkip");
    await("the level's result", [] { return Bot::shownOutcome() == Bot::Outcome::Won; });
    EXPECT_EQ(completions, 1);
    // Compares only the direction, so the test holds whatever the price is.
    EXPECT_LT(context().get<GameSave>().startGameContract()->game->currency, coins);
    EXPECT_FALSE(skip->isActive());
}

// The back key asks whether to leave the level, as on the level screen, and names no goal that the jigsaw lacks.
TEST_F(JigsawScreenTest, TheBackKeyAsksToLeaveTheLevelNotTheGame) {
    launchAt(MAIN_LEVEL);
    enterMainJigsaw();
    pressBack();
    await("the question", [] { return is<LevelFailedIngameMobile>(Bot::readyDialog()); });
    const DialogView& view = *Bot::readyDialog()->view();
    EXPECT_EQ(as<TextField>(view.getDisplayByName("content.description"))->text(), "You will lose a life");
    // The dialog is shared with ordinary levels, so the parts that show a goal have to be absent
    // here, not merely empty.
    EXPECT_FALSE(view.getDisplayByName("content.goalContainer")) << "the jigsaw has no drops or stars to show";
    EXPECT_FALSE(view.getDisplayByName("content.goal0"));
    tap("interactiveLayer.buttonClose");
    await("the jigsaw again", [] { return !context().get<Dialogs>().currentDialog(); });
    // Closing the question leads back to the same state: asking alone does not end the level.
    EXPECT_EQ(MobileRoot::currentStateID(), MobileRoot::JIGSAW_STATE);
}

TEST_F(JigsawScreenTest, TheHudsJigsawButtonPlaysTheFirstOptionalLevelAndTheLivesShowWhatTheSaveHolds) {
    launchAt(17);
    const int lives = Main::userModel()->lives();
    // The panel belongs to the map, so this tap comes before any jigsaw screen exists.
    tapPanel("JigsawLevelsPanel");
    ASSERT_TRUE(context().get<Dialogs>().getDialogByType<LevelStartJigsaw>());
    await("the start", [] { return is<LevelStartJigsaw>(Bot::readyDialog()); });
    EXPECT_EQ(as<TextField>(Bot::readyDialog()->view()->getDisplayByName(LevelStartJigsaw::TEXT_NAME).get())->text(),
              Language::getText("jigsaw_optional_text"));
    tap("interactiveLayer.buttonMain");
    awaitDeal(1);
    EXPECT_TRUE(context().flags().isOptionalLevel);
    EXPECT_EQ(context().flags().currentLevel->id(), 501);
    // The device's answer to the play takes a life from the save, and the lives shown follow it.
    EXPECT_EQ(Main::userModel()->lives(), lives - 1);
    // Compares the model with the save as well as with the earlier number, so a life taken in only
    // one of them is noticed.
    EXPECT_EQ(Main::userModel()->lives(), context().get<GameSave>().startGameContract()->game->lives);
    // An optional level has no skip.
    EXPECT_FALSE(screen().panels()->getPanelView(SkipJigsawPanelController::PANEL_NAME));
    pressBack();
    await("the question", [] { return is<LevelFailedIngameMobile>(Bot::readyDialog()); });
    // The wording depends on the kind of level: on the main road the same dialog warns that a life
    // will be lost.
    EXPECT_EQ(as<TextField>(Bot::readyDialog()->view()->getDisplayByName("content.description"))->text(),
              "Leaving costs no life");
}

TEST_F(JigsawScreenTest, TheDevelopersRandomJigsawCutsAShippedPictureAtTheAskedSize) {
    launchAt(MAIN_LEVEL);
    const int lives = Main::userModel()->lives();
    // The first two arguments are rows and columns: 3 × 4 gives the 12 groups expected below.
    context().one<OptionalLevelsManager>().playRandomLevel(3, 4, "");
    awaitDeal(1);
    EXPECT_TRUE(context().flags().isOptionalLevel);
    EXPECT_EQ(context().flags().currentLevel->id(), 1);
    EXPECT_EQ(context().flags().currentLevel->jigsawLevelSettings()->pictureKey, "random");
    JPField& field = *screen().field();
    EXPECT_EQ(field.rows(), 3);
    EXPECT_EQ(field.columns(), 4);
    EXPECT_EQ(field.groups().size(), 12U);
    ASSERT_TRUE(field.board()->targetImage());
    // The image can exist without a texture, so both are checked.
    EXPECT_TRUE(field.board()->targetImage()->texture()) << "the picture's atlas came with the screen";
    EXPECT_EQ(Main::userModel()->lives(), lives - 1) << "as the save holds them, less the play's";
}

TEST_F(JigsawScreenTest, StartUpOpensTheMandatoryOptionalLevelWithoutAClose) {
    // Launches directly instead of through launchAt, which hides all dialogs and with them the one
    // under test. The counters are therefore not listening here, and awaitDeal cannot be used.
    launchAtLevel(27, 2);
    // The start's other dialogs come first, and are closed.
    await("the mandatory jigsaw", [this] {
        // Each time it is asked, the condition closes one dialog in the way, if it has a close
        // button, until the jigsaw's start is the one that is ready.
        const DialogMobile* shown = Bot::readyDialog();
        if (shown && !is<LevelStartJigsaw>(shown) && shown->view()) {
            if (const Ref<DisplayObject> close = Search(shown->view().get()).named("buttonClose")) {
                tap(close.get());
            }
        }
        return is<LevelStartJigsaw>(Bot::readyDialog());
    });
    const DialogMobile& start = *Bot::readyDialog();
    const Ref<DisplayObject> close = Search(start.view().get()).named("buttonClose");
    // Either form will do: no close button at all, or one that is hidden.
    EXPECT_TRUE(!close || !close->visible());
    // Without a close, its text tells why it comes first, not that it is a bonus to be won beside the road.
    const auto* text = as<TextField>(start.view()->getDisplayByName(LevelStartJigsaw::TEXT_NAME).get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), Language::getText(LevelStartJigsaw::MANDATORY_TEXT_KEY));
    EXPECT_NE(text->text(), Language::getText("jigsaw_optional_text"));
    pressBack();
    wait(1);
    EXPECT_TRUE(is<LevelStartJigsaw>(Bot::readyDialog())) << "the back key does not close it";
    tap("interactiveLayer.buttonMain");
    // Asks the hands directly, since the ready counter stays at 0 in this test.
    await("the jigsaw", [] { return JigsawHands::isReady(); });
    EXPECT_EQ(context().flags().currentLevel->id(), 1);
}

TEST_F(JigsawScreenTest, LeavingTheScreenWhileThePiecesAreDealtSendsNothingAfterwards) {
    launchAt(MAIN_LEVEL);
    // Does not go through enterMainJigsaw, which would wait for the deal to end. Here the level
    // must be left while the field exists but is not yet ready.
    enterLevel(MAIN_LEVEL, Json::parse(MAIN_JIGSAW));
    await("the deal", [] { return JigsawHands::screen() && JigsawHands::screen()->field(); });
    int completions = 0;
    _scope.listen(context().bus(), GameEvents::JIGSAW_PUZZLE_COMPLETED, callback([&completions] { ++completions; }));
    MobileRoot::instance().endGame();
    await("the map", [] { return MobileRoot::currentStateID() == "Lobby"; });
    // Gives any timer or animation left over from the deal time to fire; the counters must still
    // be at 0 afterwards.
    wait(5);
    EXPECT_EQ(_readies, 0);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace skyrowan
