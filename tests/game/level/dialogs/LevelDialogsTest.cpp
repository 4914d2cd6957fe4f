/*
 * Walks through the dialogs around a level in the real game: the banner of goals, the start
 * dialog, the offer to play on, and the results. The fixture launches into the level and stops at
 * the banner; its helpers wait for the turn, open a dialog and read or tap elements by their paths
 * in whichever dialog is in front. What the dialogs call back is gathered in two fields, which the
 * tests compare whole, so a callback that comes twice is noticed. Most checks follow a fixed wait
 * that lets a dialog come in or go out.
 */
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/level/dialogs/AllTasksComplete.h"
#include "game/level/dialogs/BoosterContainer.h"
#include "game/level/dialogs/GameTasksDialog.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/records/map/LevelData.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/session/LevelSession.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "support/Harness.h"

#include <cmath>
#include <fmt/ranges.h>

namespace skyrowan {
namespace {

// For the test at the end, which has no fixture. Null when no dialog is up.
DialogMobile* shownDialog() {
    return context().get<Dialogs>().currentDialog();
}

/// The real game, in a level with glass and a colour to collect.
class LevelDialogsTest : public HarnessTest {
protected:
    static constexpr int LEVEL = 6;
    // Seconds of game time allowed after opening a dialog or tapping in it, before its elements
    // are looked at.
    static constexpr double SETTLING = 1.5;

    // A test begins with the banner still up. Those that need the field free go through awaitTurn,
    // which waits until the banner has gone.
    LevelDialogsTest() : HarnessTest({.boot = Boot::Nothing}) {
        launchIntoLevel(LEVEL);
        await("the banner", [] { return shown<GameTasksDialog>() && shown<GameTasksDialog>()->isReady(); });
    }

    // Looks only at the dialog in front, so the answer is null while an alert or the bank stands
    // over the dialog that is asked for.
    template <class Dialog>
    static Dialog* shown() {
        return as<Dialog>(context().get<Dialogs>().currentDialog());
    }
    // Needs a dialog in front, and reads from that one even if another was meant.
    static Ref<DisplayObject> element(std::string_view path) {
        return shown<DialogMobile>()->view()->getDisplayByName(path);
    }
    static std::string text(std::string_view path) { return as<TextField>(element(path))->text(); }

    /// The counts of the goal slots in a holder.
    static std::string counts(std::string_view holder) {
        // Each visible slot adds its text and a space, hence results such as "30 18 " with the
        // space at the end. Hidden slots are left out.
        std::string all;
        for (DisplayObject* child : as<Sprite>(element(holder))->children()) {
            if (child->visible()) {
                all += as<TextField>(as<Sprite>(child)->getChildByName("countTF"))->text() + " ";
            }
        }
        return all;
    }

    void awaitTurn() {
        await("the first turn",
              [] { return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !shown<DialogMobile>(); });
    }
    // Waits first until no dialog is up, so a test has to close the one before. Whatever follows
    // the dialog is passed on to showDialog.
    void open(DialogMobile* dialog, const auto&... params) {
        awaitTurn();
        context().get<Dialogs>().showDialog(dialog, params...);
        wait(SETTLING);
    }
    void tapOn(std::string_view path) {
        tap(element(path));
        wait(SETTLING);
    }

    // Starting a level from this dialog only notes its id in started; no level is launched by the
    // handler.
    void openStart() {
        const LevelStartMobile::StartHandler onStart =
            callback([this](LevelData* level) { started.push_back(level->id); });
        open(make<LevelStartMobile>(), onStart, LevelHelper::getLevelData(LEVEL));
    }
    // The offer is brought up by initInfo itself. Its answer is added to answers as "on " or "off
    // ", so the text shows how often it answered and in which order.
    void askToPlayOn(bool exit = false, bool bomb = false, bool crawler = false) {
        awaitTurn();
        LevelFailedIngameMobile::initInfo(callback([this](bool goesOn) { answers += goesOn ? "on " : "off "; }), exit,
                                          bomb, crawler);
        wait(SETTLING);
    }

    std::vector<int> started;
    std::string answers;
};

TEST_F(LevelDialogsTest, TheBannerListsTheGoalsAndGoesAtATouch) {
    EXPECT_EQ(counts("content.goalContainer"), "30 18 ");
    EXPECT_EQ(text("content.goalText0"), "Collect the sweets");
    EXPECT_EQ(text("content.goalText1"), "Clear all the blockers");
    EXPECT_FALSE(element("content.goalText2")->visible());
    // Tapped without the settling wait, because the check is that the banner begins to go at once.
    tap(element("background.panel"));
    EXPECT_TRUE(shown<GameTasksDialog>()->isHiding());
}

// The banner, the start dialog and the offers to play on name the same goals in the same words: a score only where
// the level asks for one.
TEST_F(LevelDialogsTest, EveryDialogNamesTheGoalsThatTheLevelAsksFor) {
    const std::string scoreGoal =
        "Score " + Language::formatNumber(LevelHelper::getLevelById(LEVEL)->scores().front()) + " points";
    // Flags to give the level, and the goals that all three dialogs must then name, in this order.
    struct Case {
        int addedFlags;
        std::vector<std::string> goals;
        /// The flags replace the level's own.
        bool isAlone = false;
    };
    const Case cases[] = {
        {0, {"Collect the sweets", "Clear all the blockers"}},
        {TaskFlags::TASK_FLAG_REACH_SCORE, {scoreGoal, "Collect the sweets", "Clear all the blockers"}},
        // The boss's sweets, which hurt him, stood in the goals panel with no number and were named nowhere.
        {TaskFlags::TASK_FLAG_BOSS_TASK | TaskFlags::TASK_FLAG_REACH_SCORE,
         {"Defeat the boss", "Clear stars and hearts", scoreGoal},
         true},
    };
    // Read before the loop overwrites the type, so that a case adds its flags to the level's own
    // and not to those of the case before.
    const int shipped = context().flags().currentLevel->type();
    // Set for all cases, although only the case with the boss flag names these goals, as "Clear
    // stars and hearts".
    context().flags().currentLevel->setBossModeConditions(Value::map({{"b3", 0}, {"b4", 0}}));
    for (const Case& one : cases) {
        SCOPED_TRACE(one.addedFlags);
        // The | binds tighter than the ?:, so a case that stands alone takes its flags bare, and
        // the others take them joined to the level's own.
        context().flags().currentLevel->setType(one.isAlone ? one.addedFlags : shipped | one.addedFlags);
        std::vector<std::string> banner;
        const auto dialog = make<GameTasksDialog>();
        open(dialog);
        for (int line = 0; line < GameTasksDialog::TASKS_TEXTS_COUNT; ++line) {
            if (element("content.goalText" + std::to_string(line))->visible()) {
                banner.push_back(text("content.goalText" + std::to_string(line)));
            }
        }
        EXPECT_EQ(banner, one.goals);
        // Closed at once, because the next dialog waits until none is left.
        dialog->forceHide();

        openStart();
        EXPECT_EQ(text(LevelStartMobile::GOALS_TF_NAME), fmt::format("{}", fmt::join(one.goals, "\n")));
        EXPECT_TRUE(element(LevelStartMobile::GOALS_TF_NAME)->visible());
        const Rectangle words = element(LevelStartMobile::GOALS_TF_NAME)->getBounds(nullptr);
        const Rectangle pictures = element(LevelStartMobile::GOALS_HOLDER_NAME)->getBounds(nullptr);
        // Both bounds are taken in the same coordinates; one unit of overlap is let pass.
        EXPECT_GE(words.y, pictures.bottom() - 1) << "the words stand under the pictures";
        shown<DialogMobile>()->forceHide();

        askToPlayOn();
        std::vector<std::string> offers;
        for (int row = 0; row < LevelFailedIngameMobile::TASK_ITEMS_COUNT; ++row) {
            const std::string name = "content.goal" + std::to_string(row);
            if (element(name)->visible()) {
                offers.push_back(text(name + ".content.description"));
            }
        }
        EXPECT_EQ(offers, one.goals);
        shown<DialogMobile>()->forceHide();
    }
}

TEST_F(LevelDialogsTest, PlayStartsTheLevelOnceAfterTheDialogHasGone) {
    openStart();
    EXPECT_EQ(text("background.title"), "Level 6");
    EXPECT_EQ(counts("interactiveLayer.goalContainer"), "30 18 ");
    // The reference keeps the dialog alive after it has closed, for the second hide below.
    const Ref<LevelStartMobile> dialog = shown<LevelStartMobile>();
    tap(dialog->getPlayButton());
    // The tap alone starts nothing; the handler is called once the dialog has gone.
    EXPECT_TRUE(started.empty());
    wait(SETTLING);
    // Hiding a dialog that has already gone must not start the level a second time, so the list
    // still holds a single 6.
    dialog->forceHide();
    EXPECT_EQ(started, std::vector{LEVEL});
}

// A level's number is its name: the titles write it whole in every language, where a count of four digits is grouped.
TEST_F(LevelDialogsTest, TheTitleWritesALevelOfFourDigitsWhole) {
    for (const auto& [language, title] : {std::pair{"en", "Level 1122"}, {"de", "Level 1122"}, {"fr", "Niveau 1122"}}) {
        MainConfig::setLanguage(language);
        // An empty handler is enough, as Play is not pressed here.
        open(make<LevelStartMobile>(), LevelStartMobile::StartHandler{}, LevelHelper::getLevelData(1122));
        EXPECT_EQ(text("background.title"), title);
        shown<DialogMobile>()->forceHide();
    }
    // The language is a global setting, so it is put back for whatever runs next.
    MainConfig::setLanguage("en");
}

// A win bought in a play that the game did not live to book is named under the goals until it is booked.
TEST_F(LevelDialogsTest, TheStartDialogSaysAWinIsPaidForWhileItIsOwed) {
    // Built from the realm and the level, so that the win is owed under the key that the start
    // dialog looks up.
    const std::string key = PlayFlags::levelKey(context().flags().realm, LEVEL);
    const std::string goals = "Collect the sweets\nClear all the blockers";
    openStart();
    EXPECT_EQ(text(LevelStartMobile::GOALS_TF_NAME), goals);
    shown<DialogMobile>()->forceHide();

    // Only the existence of the debt changes the dialog's text; the 10 does not appear in it.
    OwedWins::owe(key, 10);
    openStart();
    EXPECT_EQ(text(LevelStartMobile::GOALS_TF_NAME), goals + "\nYour win is already paid for!");
    const Rectangle words = element(LevelStartMobile::GOALS_TF_NAME)->getBounds(nullptr);
    EXPECT_LE(words.bottom(), element(LevelStartMobile::PLAY_BUTTON_NAME)->getBounds(nullptr).y)
        << "the line stands above Play";
    shown<DialogMobile>()->forceHide();

    // Once the debt is settled the extra line must vanish again, which shows that it is looked up
    // anew when the dialog opens.
    OwedWins::settle(key);
    openStart();
    EXPECT_EQ(text(LevelStartMobile::GOALS_TF_NAME), goals);
}

TEST_F(LevelDialogsTest, ALevelThatCannotBeBuiltIsNotStarted) {
    openStart();
    // The map is emptied only after the dialog is up, so it opens normally and the failure comes
    // at Play: an alert, and no call to the handler.
    context().flags().currentLevel->setMap({});
    tapOn(LevelStartMobile::PLAY_BUTTON_NAME);
    EXPECT_TRUE(shown<AlertMobile>());
    EXPECT_TRUE(started.empty());
}

TEST_F(LevelDialogsTest, ABoosterSlotTakesOnlyABoosterThatIsOwned) {
    awaitTurn();
    const Ref<BoosterMobile> booster = BoosterMobile::getBoosterByType(2);
    // Borrows a holder from the start dialog's layout and puts it on the root, so the slot can be
    // tapped without the dialog around it.
    const auto element = UICreateHelper::createElement("LevelStartMobile", "interactiveLayer.boosterHolder0");
    root().addChild(element->display());
    booster->setCount(3);
    // Counts the slot's callbacks. Choosing and dropping the booster make 2, and the tap on the
    // empty stock must not add a third.
    int changes = 0;
    const auto slot = make<BoosterContainer>(booster, as<Sprite>(element->display()), callback([&] { ++changes; }));
    slot->activate();
    tap(slot->holder());
    EXPECT_TRUE(slot->selected());
    EXPECT_EQ(as<Button>(slot->holder()->getChildByName("btnAdd"))->text(), "3");
    tap(slot->holder());
    EXPECT_FALSE(slot->selected());

    booster->setCount(0);
    tap(slot->holder());
    EXPECT_FALSE(slot->selected());
    EXPECT_EQ(changes, 2);
    slot->free();
}

TEST_F(LevelDialogsTest, AStartBoosterThatThePlayerCannotHaveYetTakesNoSlot) {
    openStart();
    // The basis for the rest of the test: at this level there is no start booster to choose, so
    // the row has nothing to show.
    EXPECT_EQ(BoosterMobile::getEnabledBoosters(LEVEL, true).size(), 0U);
    const Ref<LevelStartMobile> dialog = shown<LevelStartMobile>();
    EXPECT_EQ(dialog->getHolderByBoosterId(-1), nullptr);
    EXPECT_EQ(Search(dialog->view()).named("lock"), nullptr);
    EXPECT_EQ(Search(dialog->view()).named("btnAdd"), nullptr);
    // With no row to show, the stars and the goals stand in the middle of the room between the ribbon and Play.
    const double above = element("background.starEmpty1")->getBounds(nullptr).y -
                         element(LevelStartMobile::RIBBON_NAME)->getBounds(nullptr).bottom();
    // The room under the goals, down to Play, as the one above runs from the ribbon to the stars.
    const double below = element(LevelStartMobile::PLAY_BUTTON_NAME)->getBounds(nullptr).y -
                         element(LevelStartMobile::TASKS_BG_NAME)->getBounds(nullptr).bottom();
    // The two may differ by a fiftieth of the stage's height, about 20 on a stage of 1024.
    EXPECT_NEAR(above, below, 0.02 * DisplayManager::stageHeight());

    const auto element = UICreateHelper::createElement("LevelStartMobile", "interactiveLayer.boosterHolder0");
    root().addChild(element->display());
    // A slot without a booster must come out empty, with neither a picture nor a lock.
    const auto locked = make<BoosterContainer>(nullptr, as<Sprite>(element->display()));
    EXPECT_EQ(Search(element->display()).all<Image>().size(), 0U);
    locked->free();
}

TEST_F(LevelDialogsTest, TheStarsThatWereEarnedLightOneAfterAnotherAsTheScoreCountsUp) {
    awaitTurn();
    // Changed before the dialog is made, so that the score is measured against the thresholds of
    // level 1.
    context().flags().currentLevel = LevelHelper::getLevelById(1);
    // The score of the third star itself, which does not exceed it.
    const double score = context().flags().currentLevel->scores().back();
    const std::string finalScore = Language::formatNumber(score);
    ScoresManager::setCurrent(score);
    context().get<Dialogs>().showDialog(make<LevelCompleteMobile>());
    // Opened directly and looked at almost at once: the usual settling time would miss the moments
    // before and during the count.
    wait(0.05);
    EXPECT_NE(text("background.yourScoreTF"), finalScore)
        << "the final score shows before the count as the dialog comes in";
    await("the first star", [] { return element("interactiveLayer.star0")->visible(); });
    EXPECT_FALSE(element("interactiveLayer.star1")->visible());
    EXPECT_NE(text("background.yourScoreTF"), finalScore) << "the score counts up while the stars light";
    // Long enough for the count to end and for a star that was earned to light, so the third one
    // still dark was not earned.
    wait(3);
    EXPECT_TRUE(element("interactiveLayer.star1")->visible());
    EXPECT_FALSE(element("interactiveLayer.star2")->visible()) << "a threshold must be exceeded";
    EXPECT_EQ(text("background.yourScoreTF"), finalScore);
    EXPECT_FALSE(element("interactiveLayer.share")->visible());
    tapOn("interactiveLayer.buttonMain");
    EXPECT_FALSE(shown<LevelCompleteMobile>());
}

TEST_F(LevelDialogsTest, TheExitQuestionIsAnsweredByItsButtonsAlone) {
    // The buttons change sides when the question is about leaving: closing it means to play on,
    // and the main button means to leave. That is why the two taps below give "on off ", while
    // closing the plain offer gives "off ".
    askToPlayOn(true);
    // Its question stands in the ribbon, on two lines at most rather than squeezed onto one.
    EXPECT_LE(as<TextField>(element("content.title"))->numLines(), 2);
    // Back must neither answer nor close the question; otherwise the tap that follows would have
    // nothing to hit, and answers would differ.
    pressBack();
    wait(SETTLING);
    tapOn("interactiveLayer.buttonClose");
    askToPlayOn(true);
    tapOn("interactiveLayer.buttonMain");
    EXPECT_EQ(answers, "on off ");
}

TEST_F(LevelDialogsTest, AnAlertOverTheOfferDecidesNothing) {
    askToPlayOn();
    // The offer shows what was reached out of what is asked, where the banner shows only the
    // latter.
    EXPECT_EQ(counts("content.goalContainer"), "0/30 0/18 ");
    EXPECT_TRUE(element("content.goal1.cross")->visible());
    EXPECT_FALSE(element("content.goal2")->visible());
    AlertMobile::showMessage("Hello");
    wait(SETTLING);
    // Closes the alert. The offer beneath must not take this tap, or the alert's closing, as its
    // own answer.
    tapOn(AlertMobile::MAIN_BUTTON_NAME);
    wait(SETTLING);
    EXPECT_EQ(answers, "");
    tapOn("interactiveLayer.buttonClose");
    EXPECT_EQ(answers, "off ");
}

TEST_F(LevelDialogsTest, AnOfferThatCouldNotBeBoughtStaysOpenAndUsable) {
    // Without coins the bank opens, and the offer is there again behind it. The balance shown is the save's, so no
    // offer is taken for coins that the save does not hold.
    answers.clear();
    askToPlayOn();
    // Emptied after the offer is up, so the purchase fails at the tap.
    context().get<Ledger>().settle(Ledger::COINS, 0, "test");
    tapOn("interactiveLayer.buttonMain");
    EXPECT_FALSE(shown<LevelFailedIngameMobile>()) << "no bank was shown for want of coins";
    // Closes the bank without buying. The offer returns unanswered, and its close button must
    // still work.
    pressBack();
    wait(SETTLING);
    ASSERT_TRUE(shown<LevelFailedIngameMobile>());
    EXPECT_EQ(answers, "");
    tapOn("interactiveLayer.buttonClose");
    EXPECT_EQ(answers, "off ");
}

TEST_F(LevelDialogsTest, AViewWithASingleGoalRowStillPlacesIt) {
    // The entries are taken out of the loaded configuration itself, before the offer builds its
    // view from it. Both erasures must succeed, or there would still be several rows.
    const Value rows = Config::getPopupsConfig("LevelFailedIngameMobile")["elements"]["content"]["children"];
    ASSERT_TRUE(rows.erase("goal1") && rows.erase("goal2"));
    askToPlayOn();
    const double y = element("content.goal0")->y();
    // With one row, a gap shared out among the spaces between rows could divide by zero, and the
    // result would be an infinite or undefined position.
    EXPECT_TRUE(std::isfinite(y)) << y;
    EXPECT_TRUE(element("content.goal0")->visible());
}

TEST_F(LevelDialogsTest, AFieldWithoutMatchesOffersNothing) {
    // Unlike the exit question, this one is answered with "off " by its close button although exit
    // is set, since there is no way to play on.
    askToPlayOn(true, true, true);
    EXPECT_EQ(text("content.title"), "No more possible matches");
    EXPECT_FALSE(element("interactiveLayer.buttonMain")->visible());
    tapOn("interactiveLayer.buttonClose");
    EXPECT_EQ(answers, "off ");
}

TEST_F(LevelDialogsTest, QuittingALevelLeadsToTheFailedDialog) {
    // Leaves the level as a player would: ask to exit, confirm with the main button, wait for the
    // result. Used twice, so it returns whether the failed dialog came, and the callers assert it.
    const auto quit = [this] {
        awaitTurn();
        GameTasksMobile::exitGame();
        wait(SETTLING);
        tapOn("interactiveLayer.buttonMain");
        return await("the result", [] { return shown<LevelFailedMobile>() && shown<LevelFailedMobile>()->isReady(); });
    };
    ASSERT_TRUE(quit());
    tapOn("interactiveLayer.buttonClose");
    // Out of the level, on the map, and with the dialogs unlocked: short of all three, choosing a
    // level could come too early.
    await("the map", [] {
        return MobileRoot::shown<MapState>() && !MobileRoot::isInGameState() && !context().get<Dialogs>().isLocked();
    });

    // Only a level that was begun from the map can be tried again.
    MobileRoot::shown<MapState>()->selectLevel(LevelHelper::getLevelData(LEVEL));
    wait(SETTLING);
    tapOn(LevelStartMobile::PLAY_BUTTON_NAME);
    // The field exists only once the new level is being built, so this keeps quit from acting on
    // the level that was left.
    await("the level", [] { return context().level().field != nullptr; });
    ASSERT_TRUE(quit());
    // Held by reference, because the tap closes the dialog and isRetry is read afterwards.
    const Ref<LevelFailedMobile> dialog = shown<LevelFailedMobile>();
    tapOn("interactiveLayer.buttonMain");
    EXPECT_TRUE(dialog->isRetry());
    EXPECT_TRUE(await("the start dialog", [] { return shown<LevelStartMobile>() != nullptr; }));
}

TEST_F(LevelDialogsTest, ADialogWithoutAViewOfItsOwnTakesThePlainOne) {
    // No view goes by the name "Nowhere", so the dialog must fall back to the one named after
    // itself.
    open(make<LevelFailedJigsaw>("Nowhere", true));
    EXPECT_EQ(shown<LevelFailedJigsaw>()->view()->id(), "LevelFailedJigsaw");
}

TEST_F(LevelDialogsTest, TheAllGoalsBannerClosesByItselfUnlessItsTimeIsNegative) {
    // Shown for a tenth of a second, so it should have gone by the end of the waits; the next open
    // waits for an empty screen before it shows its own.
    open(make<AllTasksComplete>(), 0.1);
    wait(SETTLING);
    open(make<AllTasksComplete>(), -1);
    // Far beyond the time that the first banner needed, so one that is still up is not going to
    // close by itself.
    wait(5);
    EXPECT_TRUE(shown<AllTasksComplete>());
}

/// On a short screen the dialog shrinks until the offer below its panel shows too.
TEST(LevelDialogsOnAShortScreen, TheOutOfMovesOfferFitsOnTheScreen) {
    // Runs its own game, because the fixture launches at its default size in its constructor,
    // before a test could ask for another.
    Harness game({.boot = Boot::Nothing, .host = {.width = 768, .height = 1024}});
    game.launchIntoLevel(6);
    game.await("the first turn",
               [] { return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && !shownDialog(); });
    LevelFailedIngameMobile::initInfo(callback([](bool) {}));
    ASSERT_TRUE(game.await("the offer", [] { return shownDialog() && shownDialog()->isReady(); }));
    const Ref<DisplayObject> offer = shownDialog()->view()->getDisplayByName("interactiveLayer.offerContainer");
    ASSERT_TRUE(offer && offer->visible());
    // Measured against the height given to the host above, so the two numbers belong together.
    EXPECT_LE(offer->getBounds(nullptr).bottom(), 1024);
}

} // namespace
} // namespace skyrowan
