/*
 * Plays the tutorial by touch and checks which step is current, what a step lets through, and what
 * is stored. The stored progress is a text with one character for each step id, '1' once the step
 * is passed or skipped, and a current id of -1 means that no step runs. The relaunch tests play
 * two runs on one save folder, ending the first by leaving, skipping or killing the game. Later
 * fixtures start on the map at its step 3, or feed the tutorial steps written in the test.
 */
#include "engine/core/Json.h"
#include "engine/display/Stage.h"
#include "engine/host/Host.h"
#include "engine/services/Journal.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/player/AppUserModel.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/rules/farm/HelperUnlockPopup.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/states/StateView.h"
#include "game/tutorial/TutorialHint.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/tutorial/TutorialStepData.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/Spotlight.h"
#include "playtest/bots/Traveller.h"
#include "playtest/bots/TutorialGuide.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Harness.h"

#include <fstream>
#include <functional>
#include <thread>

namespace skyrowan {
namespace {

/// A new player in level 1, behind the comic, as the game leads them there.
class FirstLevelTest : public HarnessTest {
protected:
    explicit FirstLevelTest(bool render = false) : HarnessTest({.boot = Boot::Game, .render = render}) {
        // The step's id alone is not enough: the tutorial must also be active before it is
        // touched.
        await("the first step", [] { return tutorial().currentStepId() == 0 && tutorial().isActive(); });
        wait(1);
    }

    static TutorialMobile& tutorial() { return context().one<TutorialMobile>(); }
    // The centre of a field cell in stage coordinates, fit for presses and hit tests alike.
    static Point cell(int x, int y) { return context().level().field->getCellBounds(x, y)->center(); }
    static int moves() { return Main::userModel()->moves(); }

    // Drags a chip to another cell, then leaves 1.5 seconds for the swap, or its refusal, to play
    // out before the caller looks at the field.
    void swap(GridPoint from, GridPoint to) {
        press(cell(from.x, from.y));
        moveFinger(cell(to.x, to.y));
        release();
        wait(1.5);
    }
};

TEST_F(FirstLevelTest, DarkensAllButTheCellsToSwapAndTakesOnlyTheSwapThatTheHandShows) {
    // Where the screen is dark, the topmost object under the point belongs to the mask, which
    // therefore takes the touch. In a hole the hit goes to something beneath it.
    EXPECT_TRUE(tutorial().mask()->contains(stage().hitTest(cell(0, 4))));
    EXPECT_FALSE(tutorial().mask()->contains(stage().hitTest(cell(4, 4))));

    const int before = moves();
    const Ref<BallMobile> ball = context().level().field->balls[{4, 4}];
    // A drag to the left, which the hand does not show. A refusal must cost no move, leave the
    // same chip in its cell and keep the step.
    swap({4, 4}, {3, 4});
    EXPECT_EQ(moves(), before);
    EXPECT_EQ(context().level().field->balls[(GridPoint{4, 4})], ball);
    EXPECT_EQ(tutorial().currentStepId(), 0);

    // The swap that the hand shows: it costs one move and ends step 0.
    swap({4, 5}, {4, 4});
    EXPECT_EQ(moves(), before - 1);
    EXPECT_TRUE(waitUntil([] { return tutorial().currentStepId() == 1 && tutorial().isActive(); }));
    // Step 0 is stored as soon as it is passed, while step 1 is running and still '0'.
    EXPECT_EQ(Main::userModel()->getTutorialByRealm("Lobby").substr(0, 2), "10");
}

/// The same, drawn.
class FirstLevelPictureTest : public FirstLevelTest {
protected:
    // The pictures need a harness that really draws, which the other tests of this level do
    // without.
    FirstLevelPictureTest() : FirstLevelTest(true) {}

    /// How bright the picture is at a point, from 0 to 765.
    static int brightnessAt(const Bitmap& picture, Point point) {
        // Adds the red, green and blue bytes and ignores alpha: 0xFF102030 gives 16 + 32 + 48 =
        // 96.
        const std::uint32_t argb = picture.argbAt(toInt32(point.x), toInt32(point.y));
        return static_cast<int>((argb >> 16 & 0xff) + (argb >> 8 & 0xff) + (argb & 0xff));
    }
};

TEST_F(FirstLevelPictureTest, TheScreenIsDarkenedButForTheCellsToSwap) {
    const Bitmap dark = picture();
    // Hiding the tutorial gives the same scene without its overlay, to compare the brightness
    // point by point.
    tutorial().setVisible(false);
    const Bitmap bright = picture();
    tutorial().setVisible(true);
    // The shipped overlay is black at an alpha of 0.75, which the overlay applies twice: 0.5625.
    for (const Point outside : {cell(0, 4), cell(6, 7), Point{20, 200}}) {
        // What remains of the light is 1 - 0.5625 = 0.4375, so a brightness of 600 should fall to
        // about 262. The 15 leaves room for rounding and small differences.
        EXPECT_NEAR(brightnessAt(dark, outside), brightnessAt(bright, outside) * 0.4375, 15)
            << outside.x << ", " << outside.y;
    }
    // The middle of the lower chip of the swap: the hand covers the upper one.
    EXPECT_NEAR(brightnessAt(dark, cell(3, 4)), brightnessAt(bright, cell(3, 4)), 20);
}

std::string progress() {
    // The character at index n belongs to the step with id n, so the tests can read single steps
    // or a range of them.
    return Main::userModel()->getTutorialByRealm("Lobby");
}

/// How the tutorial's steps ended, as the game tracked them.
std::vector<std::string> trackedSteps() {
    std::vector<std::string> steps;
    for (const Value& entry : Host::instance().journal().read()) {
        if (entry["service"] == "eventAnalytics" && entry["event"] == "tutorial") {
            // One line per entry, such as "0 complete", in the order of the journal.
            steps.push_back(entry["data"]["step"].toString() + " " + entry["data"]["complete"].toString());
        }
    }
    return steps;
}

TEST_F(FirstLevelTest, TheGoalAndTheMovesPassByATouchOnWhatTheyShowAndAreStored) {
    // Passes step 0, so that the chain reaches the two steps about the panels.
    swap({4, 5}, {4, 4});
    // The panel's name serves only the failure message; the place to touch comes from the step
    // itself.
    for (const auto& [stepId, panel] : {std::pair(1, "GameTaskPanel"), std::pair(2, "MovesPanel")}) {
        ASSERT_TRUE(waitUntil([id = stepId] { return tutorial().currentStepId() == id && tutorial().isActive(); }));
        wait(1.2);
        const Ref<DisplayObject> target = tutorial().stepTarget(*tutorial().currentStep());
        ASSERT_TRUE(target) << panel;
        // The highlighted part takes no touch of its own: the touch lands on the stage through the hole.
        tap(target->getBounds(&stage()).center());
        wait(0.5);
    }
    // No step follows within this level, so the chain ends with nothing current.
    EXPECT_TRUE(waitUntil([] { return tutorial().currentStepId() == -1; }));
    EXPECT_EQ(progress().substr(0, 3), "111");
    EXPECT_THAT(trackedSteps(), testing::ElementsAre("0 complete", "1 complete", "2 complete"));
}

TEST(TutorialRelaunchTest, SkippingEndsTheChainAndPassedStepsDoNotReturn) {
    const TemporaryFolder folder;
    const Value skipped =
        Harness::runApart({.boot = Boot::Game, .host = {.saveFolder = folder.path()}}, [](Harness& game) {
            game.await("the first step", [] { return context().one<TutorialMobile>().isActive(); });
            game.wait(1);
            // Skipping in step 0 ends steps 1 and 2 with it, so all three are stored. The fourth
            // character stays '0', because the map's step 3 is not part of this chain.
            game.tap("buttonSkip");
            game.wait(1);
            return Value::list({progress().substr(0, 4), context().one<TutorialMobile>().currentStepId(),
                                context().one<TutorialMobile>().isActive()});
        });
    EXPECT_EQ(Json::write(skipped), R"(["1110",-1,false])");

    const Value again =
        Harness::runApart({.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}}, [](Harness& game) {
            // Goes straight into level 1 again and gives a step four seconds to appear. None may,
            // since the chain is stored as passed.
            game.launchIntoLevel(1);
            game.wait(4);
            return Value::list({progress().substr(0, 4), context().one<TutorialMobile>().currentStepId()});
        });
    EXPECT_EQ(Json::write(again), R"(["1110",-1])");
}

TEST(TutorialRelaunchTest, AGameLeftInAnyStepOfTheFirstLevelIsPlayedOnToTheNext) {
    for (const int stepId : {0, 1}) {
        const TemporaryFolder folder;
        const DriverOptions options{.boot = Boot::Game, .host = {.saveFolder = folder.path()}};
        Harness::runApart(options, [stepId](Harness& game) {
            // Does what a step asks of the player, to get from step 0 to the one where the game is
            // to be left.
            TutorialGuide guide(game, false);
            game.await("the step", [&] {
                const TutorialMobile& tutorial = context().one<TutorialMobile>();
                const bool isThere = tutorial.currentStepId() == stepId && tutorial.isActive();
                // The guide acts at every check until the step is there, and `&& false` keeps its
                // result from ending the wait. Once the step is there the guide is no longer
                // called, so it cannot play past it.
                return isThere || (guide.act() && false);
            });
            // Returning ends the run in the middle of the step, and the next one starts from what
            // was saved.
            return Value();
        });
        Harness::runApart(options, [](Harness& game) {
            // Arriving at level 2 proves that the interrupted step neither blocks the level nor
            // gets lost.
            EXPECT_TRUE(Traveller(game, {1, {}, false}, [](int, Bot::Outcome) {}).travelTo(2));
            return Value();
        });
    }
}

/// Plays in a process of its own until `reach` returns, there kills that process with SIGKILL, and finds it killed.
void killThere(const DriverOptions& options, const std::function<void(Driver&)>& reach) {
    // A file serves as the signal between the two processes, as they share no memory. It lies in
    // the save folder, which both know.
    const std::filesystem::path there = options.host.saveFolder / "there";
    ChildProcess player([&]() -> Value {
        Driver game(options);
        reach(game);
        // The temporary stream is closed at the end of this statement, so the file appears only
        // after `reach` has returned.
        std::ofstream(there) << '.';
        // Keeps the game running, so that the kill hits it in play and no orderly ending can save
        // anything more.
        for (;;) {
            game.step();
        }
    });
    // Waits up to 600 * 100 ms, one minute. The kill comes in any case, so a player that never
    // gets there does not hang the test.
    for (int tries = 0; tries < 600 && !std::filesystem::exists(there); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    player.kill();
    // Signal 9 is SIGKILL. Any other fault, or one more beside it, fails here.
    EXPECT_THAT(player.wait().faults, testing::ElementsAre(testing::HasSubstr("signal 9")));
}

TEST(TutorialRelaunchTest, AGameKilledInTheMapsStepShowsItAgainAndIsPlayedOn) {
    const TemporaryFolder folder;
    const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    killThere(options, [](Driver& game) {
        game.launchAtLevel(3);
        game.await("the map's step",
                   [] { return TutorialGuide::isStepShown() && context().one<TutorialMobile>().currentStepId() == 3; });
    });

    Harness::runApart(options, [](Harness& game) {
        game.launchAtLevel(3);
        EXPECT_TRUE(
            game.await("the map's step again", [] { return context().one<TutorialMobile>().currentStepId() == 3; }));
        // Travels on from the repeated step into level 3, and by then the step must be stored.
        EXPECT_TRUE(Traveller(game, {1, {}, false}, [](int, Bot::Outcome) {}).travelTo(3));
        EXPECT_EQ(progress()[3], '1');
        return Value();
    });
}

TEST(TutorialRelaunchTest, AGameKilledWithinTheFirstLevelsChainShowsTheStepsThatItDidNotPassAtTheNextPlay) {
    const TemporaryFolder folder;
    killThere({.boot = Boot::Game, .host = {.saveFolder = folder.path()}}, [](Driver& game) {
        TutorialGuide guide(game, false);
        game.await("the goal's step", [&] {
            const TutorialMobile& tutorial = context().one<TutorialMobile>();
            return (tutorial.currentStepId() == 1 && tutorial.isActive()) || (guide.act() && false);
        });
    });

    Harness::runApart({.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}}, [](Harness& game) {
        game.launchIntoLevel(1);
        // Step 0 was stored when it was passed, before the kill; steps 1 and 2 were not.
        EXPECT_EQ(progress().substr(0, 3), "100");
        TutorialGuide guide(game, false);
        std::vector<int> shown;
        game.await("the chain's end", [&] {
            const TutorialMobile& tutorial = context().one<TutorialMobile>();
            // The check runs many times during one step, so an id is noted only when it changes:
            // 1, 1, 2, 2 becomes 1, 2.
            if (tutorial.isActive() && (shown.empty() || shown.back() != tutorial.currentStepId())) {
                shown.push_back(tutorial.currentStepId());
            }
            // Ends on what is stored, not on the current id, so the last step has really been
            // recorded.
            return progress().substr(0, 3) == "111" || (guide.act() && false);
        });
        EXPECT_THAT(shown, testing::ElementsAre(1, 2));
        return Value();
    });
}

/// A player who has won the first two levels, on the map.
class MapStepTest : public HarnessTest {
protected:
    MapStepTest() : HarnessTest({.boot = Boot::Nothing}) { launchAtLevel(3); }
};

TEST_F(MapStepTest, HoldsBackTheStartDialogUntilThePlayButtonIsTouched) {
    EXPECT_TRUE(waitUntil([] { return context().one<TutorialMobile>().currentStepId() == 3; }));
    // Three seconds in which the start dialog could open by itself; the step must hold it back.
    wait(3);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<LevelStartMobile>());
    EXPECT_FALSE(context().one<TutorialMobile>().isShowLevelStartBlocked(3, false)) << "it runs already";

    tap(Search(find<StateView>()->panels()->getPanelView("NodeInfoLabelPanel")).named("button"));
    EXPECT_TRUE(waitUntil([] { return context().get<Dialogs>().getDialogByClass<LevelStartMobile>() != nullptr; }));
    // Opening the dialog by touch ends the step and stores it, and the dialog is not blocked
    // afterwards either.
    EXPECT_EQ(context().one<TutorialMobile>().currentStepId(), -1);
    EXPECT_EQ(progress()[3], '1');
    EXPECT_FALSE(context().one<TutorialMobile>().isShowLevelStartBlocked(3, false));
}

/// The same, on a screen of the given width and height.
class MapStepScreenTest : public HarnessTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    MapStepScreenTest()
        : HarnessTest({.boot = Boot::Nothing, .host = {.width = GetParam().first, .height = GetParam().second}}) {
        launchAtLevel(3);
    }
};

TEST_P(MapStepScreenTest, TheBubbleLeavesTheLevelThatItSpeaksOfAndItsButtonInSight) {
    await("the map's step", [] { return TutorialGuide::isStepShown(); });
    wait(1);
    const MapStateView* map = find<MapStateView>();
    // Both are followed as pointers below, so a missing map ends the test here with a failure
    // instead of a crash.
    ASSERT_TRUE(map && map->currentEpisodeView());
    const auto* node = dynamic_cast<LevelView*>(map->currentEpisodeView()->getSelectorById("3"));
    ASSERT_TRUE(node);
    // All three rectangles are taken in stage coordinates; otherwise comparing them would mean
    // nothing.
    const Rectangle bubble = context().one<TutorialMobile>().hint().view()->getBounds(&stage());
    const Rectangle level = node->getBounds(&stage());
    const Rectangle button =
        Search(find<StateView>()->panels()->getPanelView("NodeInfoLabelPanel")).named("button")->getBounds(&stage());
    EXPECT_FALSE(bubble.intersects(level)) << "the bubble, " << bubble.y << " to " << bubble.bottom()
                                           << ", hides level 3 at " << level.y << " to " << level.bottom();
    EXPECT_FALSE(bubble.intersects(button))
        << "the bubble, " << bubble.y << " to " << bubble.bottom() << ", hides the level's button at " << button.y;
}

// A narrow screen of 9:16 and a wider one of 3:4, since the room for the bubble depends on the
// shape.
INSTANTIATE_TEST_SUITE_P(Phones, MapStepScreenTest, testing::Values(std::pair(540, 960), std::pair(768, 1024)));

TEST_F(MapStepTest, LevelThreesStepsWaitForTheNewDragonsPopupAndFollowItsClosing) {
    await("the map's step", [] { return TutorialGuide::isStepShown(); });
    tap(Search(find<StateView>()->panels()->getPanelView("NodeInfoLabelPanel")).named("button"));
    await("the start dialog", [] { return context().get<Dialogs>().getDialogByClass<LevelStartMobile>() != nullptr; });
    // A dialog's button is touched once the dialog has come to rest.
    const auto tapInDialog = [this](std::string_view path) {
        wait(3);
        // The dialog is looked up at the moment of the touch, after the wait, so it is the one
        // that is open then.
        tap(context().get<Dialogs>().currentDialog()->view()->getDisplayByName(path));
    };
    tapInDialog(LevelStartMobile::PLAY_BUTTON_NAME);
    bool isStepOverPopup = false;
    // Tells whether the popup is open and also remembers if a step was ever shown over it. Once
    // set, the flag stays set, so a step that appears for a single check is not missed.
    const auto popupOpen = [&isStepOverPopup] {
        const bool isOpen = as<HelperUnlockPopup>(context().get<Dialogs>().currentDialog()) != nullptr;
        isStepOverPopup = isStepOverPopup || (isOpen && TutorialGuide::isStepShown());
        return isOpen;
    };
    await("the new dragon's popup", popupOpen);
    // Goes on for 180 steps after the popup has opened, calling the check just for what it
    // remembers, because a step might come up late.
    for (int turn = 0; turn < 180; ++turn) {
        step();
        popupOpen();
    }
    EXPECT_FALSE(isStepOverPopup) << "a step stood over the popup and took its touches";

    tap("interactiveLayer.buttonMain");
    // Closing the popup is what lets step 5 come, and the popup must be gone by then.
    EXPECT_TRUE(
        waitUntil([] { return TutorialGuide::isStepShown() && context().one<TutorialMobile>().currentStepId() == 5; }));
    EXPECT_FALSE(popupOpen());
}

/// A level in play, with a list of steps of the test's own.
class OwnStepsTest : public HarnessTest {
protected:
    OwnStepsTest() : HarnessTest({.boot = Boot::Nothing}) {
        // The steps of the tests below are started by hand, so the level serves merely as a field
        // in play.
        launchIntoLevel(6);
        awaitTurn();
        // The level's own steps are looked for once its view has played its opening.
        wait(3);
    }

    static TutorialMobile& tutorial() { return context().one<TutorialMobile>(); }
    static void useSteps(std::string_view json) { tutorial().parseSteps(Json::parse(json)); }
};

TEST_F(OwnStepsTest, AFieldStepGrantsOneUseOfItsBoosterToAPlayerWhoHasNone) {
    const Ref<BoosterMobile> booster = BoosterRegistry::boostersList().front();
    // With none left, the step could not be played, so it has to grant one use: 0 becomes 1.
    booster->setCount(0);
    useSteps(fmt::format(
        R"({{"step_0": {{"id": 4, "type": "field", "boosterId": {}, "hint": {{"nextBtn": true, "textLocaleId": "5"}}}},
        "step_1": {{"id": 5, "type": "field", "boosterId": {}, "hint": {{"nextBtn": true, "textLocaleId": "5"}}}}}})",
        booster->id(), booster->id()));
    tutorial().runStep(tutorial().getStepById(4));
    EXPECT_EQ(booster->count(), 1);
    EXPECT_TRUE(BoosterMobile::boostersCheat().cheat);
    // A player who has three keeps exactly three, so the grant is made only for an empty stock.
    booster->setCount(3);
    tutorial().runStep(tutorial().getStepById(5));
    EXPECT_EQ(booster->count(), 3);
}

TEST_F(OwnStepsTest, StepsThatLeadInACircleAreEachSkippedAndStoredOnce) {
    useSteps(
        R"({"step_a": {"id": 6, "type": "field", "nextStepId": 7, "relatedSteps": [8], "hint": {"skipBtn": true, "textLocaleId": "5"}},
        "step_b": {"id": 7, "type": "field", "nextStepId": 6, "relatedSteps": [6]},
        "step_c": {"id": 8, "type": "event", "relatedSteps": [6, 8]}})");
    tutorial().runStep(tutorial().getStepById(6));
    ASSERT_EQ(tutorial().currentStepId(), 6);
    tutorial().skipStep();
    // The characters at 6, 7 and 8, so the linked steps are stored with the one that was skipped.
    EXPECT_EQ(progress().substr(6, 3), "111");
    EXPECT_EQ(tutorial().currentStepId(), -1);
}

TEST_F(OwnStepsTest, ADarkenedStepWithNothingToTouchAndNoButtonIsSkippedAndStored) {
    // The dialog does not exist, so the mask gets no hole and would take every touch. Step 9
    // offers no button either and would lock the player in, whereas step 10 has one for skipping.
    useSteps(R"({"step_0": {"id": 9, "type": "dialog", "dialog": "NoSuchDialog", "element": "button", "mask": {}},
        "step_1": {"id": 10, "type": "dialog", "dialog": "NoSuchDialog", "element": "button", "mask": {},
                   "hint": {"skipBtn": true, "textLocaleId": "5"}}})");
    tutorial().runStep(tutorial().getStepById(9));
    EXPECT_EQ(progress()[9], '1');
    // Says only that step 9 was left. Its mask must go with it, or the screen would stay dark.
    EXPECT_NE(tutorial().currentStepId(), 9);
    EXPECT_FALSE(tutorial().mask());

    tutorial().runStep(tutorial().getStepById(10));
    EXPECT_EQ(tutorial().currentStepId(), 10) << "its button is a way out";
    EXPECT_EQ(progress()[10], '0');
}

} // namespace
} // namespace skyrowan
