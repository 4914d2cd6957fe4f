/*
 * Drives the launched game through its map screen by taps, drags and the back key, then checks
 * dialogs, log lines, marker states and object counts. A fixture whose tests share one starting
 * level launches in its constructor; where the level or screen size varies, the test launches
 * itself or hands the size to the host first. Input and its effect are separated by waits, because
 * dialogs, walks and level starts take game time. Tests that change a win, a record or a
 * configuration either rebuild the shown view by hand or ask for the records again, since what is
 * already built does not show the change. Objects compared across such a rebuild are held by
 * references, or by weak ones where their release is what is measured.
 */
#include "MapScreenFixture.h"

#include <cmath>
#include <functional>
#include <set>

#include "engine/core/Counted.h"
#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/bank/dialogs/QuitGamePopup.h"
#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/level/dialogs/node/NodeIcon.h"
#include "game/level/dialogs/panels/HelpersSidePanel.h"
#include "game/map/MapState.h"
#include "game/map/graphics/MapEndDecoration.h"
#include "game/map/markers/NodeView.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/levels/LevelSets.h"
#include "game/records/jigsaw/JPLevelSettings.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/ImageTemplate.h"
#include "game/ui/widgets/scroll/VirtualScrollContainer.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/PackagedEpisodes.h"

namespace skyrowan {

namespace {

// Starts with levels 1, 2 and 3 won with one, two and three stars and level 4 as the next one, so
// 4 is open and 5 is locked in the tests below.
class MapScreenTest : public MapScreenFixture {
protected:
    MapScreenTest() { launchAt(4); }

    // Looks the description up by its display name in whatever is on show. Without such a text
    // field it gives an empty string, so a comparison with the expected wording fails instead of
    // reading through null.
    std::string alertText() {
        const auto* text = as<TextField>(find(AlertMobile::DESCRIPTION_TF_NAME));
        return text ? text->text() : "";
    }

    // Stores three stars for level 4, then takes the shown view down and initialises the same view
    // object again. The history has to be written first, because the markers are built from the
    // records that init finds; the markers that existed before keep their old data.
    static void winLevel4() {
        context().get<Histories>().updateHistory(4, 90000, 3);
        MapStateView::shown()->dispose();
        MapStateView::shown()->onRemoveFromStage();
        MapStateView::shown()->init({});
    }
};

// The locked marker is tapped first: once level 4's dialog is open, the check that level 5 opened
// nothing could no longer tell the two apart.
TEST_F(MapScreenTest, OpenMarkersTakeTapsThroughTheTiltAndLockedOnesDoNot) {
    tap(placeOf(5));
    wait(1);
    EXPECT_FALSE(shows<LevelStartMobile>());

    tap(placeOf(4));
    wait(1);
    EXPECT_TRUE(shows<LevelStartMobile>());
    EXPECT_EQ(context().flags().currentLevel->id(), 4);
}

TEST_F(MapScreenTest, ARefusedLevelShowsAnAlertAndLeavesTheNextOnePlayable) {
    // A record made by hand with nothing but an id, so the refusal comes from looking the level up
    // and not from the map's own list.
    const auto missing = make<LevelData>();
    // Beyond the main map's last level, however many levels ship.
    missing->id = 99999;
    std::string logged;
    // Gathers each log line with a newline after it. The observer is declared after the string
    // that it writes to, so it is destroyed before it.
    const Log::Observer observer([&logged](std::string_view line, auto, auto) { (logged += line) += "\n"; });
    MapState::startGame(missing);
    wait(1);
    EXPECT_TRUE(shows<AlertMobile>());
    EXPECT_EQ(alertText(), "This level cannot be started right now.\n\nIt is missing from the game's files or damaged. "
                           "Installing the game again mends that.");
    EXPECT_THAT(logged,
                testing::HasSubstr("Invalid new game response for level 99999 of realm Lobby : Level not found"));
    // A refusal must leave the player on the map, not halfway into a level.
    EXPECT_FALSE(MobileRoot::isInGameState());

    // The alert goes before the second start, which shows that the refused request left no state
    // that blocks a good one.
    AlertMobile::dismiss();
    MapState::startGame(LevelHelper::getLevelData(4));
    // The level comes up some time after the call, so its field is waited for; the current level
    // is only read once the field exists.
    EXPECT_TRUE(waitUntil([] { return context().level().field != nullptr; }, 10));
    EXPECT_EQ(context().flags().currentLevel->id(), 4);
}

TEST_F(MapScreenTest, AJigsawThatCannotBeCutIsNotAskedForAndTheMapStays) {
    // The level's own record, not a copy for the test: what is set on it is what startGame meets
    // when it starts level 4.
    const auto record = LevelSets::getLevelById(4);
    ASSERT_TRUE(record);
    // Each block spoils one value and keeps the others usable: a picture that does not exist, then
    // r of 0, then c of -1. A block that passed would therefore point at the one check that is
    // missing.
    const char* blocks[] = {R"({"r": 3, "c": 3, "pic": "no_such_picture"})", R"({"r": 0, "c": 3, "pic": "episode_2"})",
                            R"({"r": 3, "c": -1, "pic": "episode_2"})"};
    for (const char* block : blocks) {
        record->setJigsawLevelSettings(make<JPLevelSettings>(Json::parse(block)));
        // A fresh string for each block, so a line logged for an earlier block cannot satisfy the
        // checks of a later one.
        std::string logged;
        const Log::Observer observer([&logged](std::string_view line, auto, auto) { (logged += line) += "\n"; });
        MapState::startGame(LevelHelper::getLevelData(4));
        wait(1);
        // The two log checks together fix the order: the refusal has to come before the request is
        // made, not as an answer to it.
        EXPECT_EQ(logged.find("Send to server"), std::string::npos) << block;
        EXPECT_NE(logged.find("cannot be cut"), std::string::npos) << block;
        EXPECT_FALSE(MobileRoot::isInGameState()) << block;
        EXPECT_THAT(alertText(), testing::StartsWith("This level cannot be started right now.\n\n")) << block;
        // The alert is dismissed within the loop, so the text read for the next block belongs to
        // that block's own alert.
        AlertMobile::dismiss();
        wait(1);
    }
    // With the settings gone, the same level has to start normally, which shows that the refusals
    // came from the blocks alone.
    record->setJigsawLevelSettings(nullptr);
    MapState::startGame(LevelHelper::getLevelData(4));
    EXPECT_TRUE(waitUntil([] { return context().level().field != nullptr; }, 10));
}

TEST_F(MapScreenTest, AStartedLevelIsLoggedAsItsRecord) {
    std::string logged;
    const Log::Observer observer([&logged](std::string_view line, auto, auto) { (logged += line) += "\n"; });
    MapState::startGame(LevelHelper::getLevelData(4));
    // Finds the start of the logged request by its prefix up to the opening brace. The assertion
    // after it matters, since substr from npos would throw.
    const auto line = logged.find("MapState | startGame | Send to server: {");
    ASSERT_NE(line, std::string::npos);
    // Cuts out this one line; the observer ends each line with a newline, so the search for its
    // end succeeds. The JSON then begins at the line's first brace.
    const std::string record = logged.substr(line, logged.find('\n', line) - line);
    const Value parsed = Json::parse(record.substr(record.find('{')));
    EXPECT_EQ(parsed["id"], Value(4));
    // Both sides are written out as JSON, so the parsed list and the record's vector of numbers
    // are compared as the same text.
    EXPECT_EQ(Json::write(parsed["scores"]), Json::write(LevelHelper::getLevelData(4)->scores));
    EXPECT_TRUE(waitUntil([] { return context().level().field != nullptr; }, 10));
}

TEST_F(MapScreenTest, AMapWithoutBackgroundPartsStillHasAScaleAndItsMarkers) {
    // The test relies on this value sharing its content with the stored configuration: the two
    // changes are made through it and are then read by the view that is built again below.
    const Value config = Config::getPositionConfig(EpisodeView::CONFIG_NAME);
    config.set("bgCountByEpisode", 0);
    config.set("backgroundsHeights", Value::map());
    // The view on show was built with its backgrounds, so it has to be taken down and initialised
    // again before the emptied configuration has an effect.
    MapStateView::shown()->dispose();
    MapStateView::shown()->onRemoveFromStage();
    MapStateView::shown()->init({});
    wait(1);
    ASSERT_TRUE(map());
    // Zero and NaN both fail the comparison with 0, while infinity would pass it, hence the
    // separate test for a finite scale.
    EXPECT_TRUE(std::isfinite(map()->scaleY()) && map()->scaleY() > 0) << map()->scaleY();
    const Point marker = placeOf(4);
    EXPECT_TRUE(std::isfinite(marker.x) && std::isfinite(marker.y));
    // Each episode still bears its height, so no two start at one place.
    const auto& tops = map()->episodesYPositions();
    ASSERT_GE(tops.size(), 2u);
    // Two neighbouring tops lie one episode's height and one gap apart. A difference of just the
    // gap would mean a height of zero, so it has to be greater.
    EXPECT_GT(tops[1] - tops[0], config["episodeGap"].toNumber());
}

TEST_F(MapScreenTest, WithoutLivesOnlyAnUnlimitedPeriodOpensALevel) {
    // With no lives the tap on an open level must not lead to its start dialog. Only that dialog
    // is ruled out here; another one may come up.
    Main::userModel()->setLives(0, "test");
    tap(placeOf(4));
    wait(1);
    EXPECT_FALSE(shows<LevelStartMobile>());
    // Clears whatever the refused tap put up, so that the second tap can reach the marker.
    context().get<Dialogs>().hideAllDialogs(true);

    auto& unlimited = context().one<UnlimitedLivesController>();
    // A grant that is nearly used up: received 600 ago with a duration of 610, it leaves at most
    // 10, short enough to watch it run out within the test.
    const Value grant = Value::map({{"received", std::floor(Main::serverTime()) - 600}, {"duration", 610}});
    ASSERT_TRUE(UnlimitedLivesController::updateData(Value::map({{"unlimitedLives", grant}})));
    wait(1.5);
    EXPECT_EQ(unlimited.timeLeft(), "00:09");
    tap(placeOf(4));
    wait(1);
    EXPECT_TRUE(shows<LevelStartMobile>());

    // The waits since the grant now add up to 1.5 + 1 + 8 = 10.5, past the 10 that were left. Both
    // the controller and the user model must then report the end of the period.
    wait(8);
    EXPECT_FALSE(unlimited.isUnlimit());
    EXPECT_FALSE(Main::userModel()->unlimitedLives());
}

TEST_F(MapScreenTest, ANodeShowsItsBandOfProgressAndTakesTapsOnlyWhileCurrent) {
    // Two points, 0 and 0.5, split the current state into two bands with a picture each, and the
    // passed state has a third picture. The map from state to element name is what the visibility
    // checks below exercise.
    const Value entry = Json::parse(R"({"name": "Mill", "width": 0.3, "height": 0.3,
        "elements": {"early": {"type": "image", "bounds": "0,0,0.1,0.1"},
            "late": {"type": "image", "bounds": "0,0,0.1,0.1"}, "passed": {"type": "image", "bounds": "0,0,0.1,0.1"}},
        "config": {"progressPoints": [0, 0.5], "statesMap": {"NodeState::CURRENT0": "early",
            "NodeState::CURRENT1": "late", "NodeState::PASSED": "passed"}}})");
    Config::instance().getConfigById(Config::POPUPS_CONFIG).set("Mill", entry);
    const auto view = make<DialogView>(entry);
    // The named pictures are tiny, so this square gives the view an area of 200 by 200 for the
    // taps at 100, 100 to land on.
    view->addChild(make<Quad>(200, 200));
    stage().addChild(view);
    // With level 4 next, levels 2 and 3 of this node are won: 2 of 3 is about 0.67, past the point
    // at 0.5. So "late" is shown and "early" is hidden.
    const auto data = make<NodeData>(Json::parse(R"({"id": "2", "type": "levelsBoss", "levels": [2, 3, 4]})"));
    const auto node = make<NodeView>(data, view, NodeState::Current);
    int taps = 0;
    node->setSelectNodeHandler(callback([&] { ++taps; }));
    EXPECT_FALSE(view->getDisplayByName("early")->visible());
    EXPECT_TRUE(view->getDisplayByName("late")->visible());
    tap(Point{100, 100});

    // The previous state has no entry of its own in the map of states, yet it shows the passed
    // picture. The second tap is ignored, so the count stays at the one tap made while the node
    // was current.
    node->setState(NodeState::Previous);
    EXPECT_TRUE(view->getDisplayByName("passed")->visible());
    tap(Point{100, 100});
    EXPECT_EQ(taps, 1);

    int completions = 0;
    EXPECT_TRUE(node->isActive()) << "a node that leaves the current state stays active, and ignores taps";
    // Returns false here, but has already called the completion by the time it returns, so a
    // caller that waits for the callback goes on. It also moves the node to the passed state,
    // which is what makes it inactive.
    EXPECT_FALSE(node->playPassedAnimation(callback([&] { ++completions; })));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(node->state(), NodeState::Passed);
    EXPECT_FALSE(node->isActive());

    // Being passed is not final: a node set back to current takes taps again, and the count goes
    // from 1 to 2.
    node->setState(NodeState::Current);
    EXPECT_TRUE(node->isActive());
    tap(Point{100, 100});
    EXPECT_EQ(taps, 2);
    node->setState(NodeState::Disabled);
    EXPECT_FALSE(node->isActive());
}

// The game must not close at once on the back key; a question has to stand in between.
TEST_F(MapScreenTest, TheBackKeyAsksBeforeQuitting) {
    pressBack();
    wait(1);
    EXPECT_TRUE(shows<QuitGamePopup>());
}

TEST_F(MapScreenTest, ASwipeGlidesOnAndStopsAtTheEndOfTheWorld) {
    // Clear of the panels down the left side.
    const double before = placeOf(4).y;
    drag({480, 300}, {480, 400});
    // Read straight after the finger lifts. The gain from before to here is the drag itself, and
    // what is gained after this is the glide.
    const double released = placeOf(4).y;
    EXPECT_TRUE(map()->isScrolling());
    ASSERT_TRUE(waitUntil([] { return !map()->isScrolling(); }, 5));
    EXPECT_GT(released, before);
    EXPECT_GT(placeOf(4).y, released);

    // Each swipe pulls down by 650, far more than the first drag, so six of them with their glides
    // carry the map to its limit.
    for (int swipe = 0; swipe < 6; ++swipe) {
        drag({480, 150}, {480, 800});
        wait(1);
    }
    // The container's offset is the negative of the world's top, with no overshoot left over once
    // the map has come to rest.
    EXPECT_DOUBLE_EQ(map()->specificContainer()->y(), -map()->worldBounds().y);
}

// The walk to the newly opened level 5 is caught midway by a map update. The callback must survive
// the update and must not be called a second time by it.
TEST_F(MapScreenTest, TheWalkReportsItsArrivalOnceEvenAcrossAMapUpdate) {
    winLevel4();
    int arrivals = 0;
    MapStateView::shown()->moveAvatar(callback([&] { ++arrivals; }));
    step(5);
    // Makes sure that the update really falls into the walk; had the walk already ended or not
    // begun, the test would prove nothing.
    ASSERT_TRUE(MapPersonagesController::isMoving());
    context().bus().dispatch(GameEvents::UPDATE_MAP);
    // Waits well beyond the arrival, so a second report would be counted too.
    wait(10);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(map()->personagesController()->currentPointId(), "5");
}

TEST_F(MapScreenTest, TheNextBuildLeavesTheMarkersOfTheLastOneAlone) {
    // Holding the old marker keeps its memory in use, so a new marker cannot get the same address
    // and the comparison of pointers below is sound.
    const Ref<LevelView> before = map()->getLevelView(4);
    ASSERT_TRUE(before);
    const int starsBefore = before->levelData()->stars;
    winLevel4();
    EXPECT_NE(map()->getLevelView(4), before.get());
    EXPECT_EQ(map()->getLevelView(4)->levelData()->stars, 3);
    // The new build may neither write the win into the old marker's data nor leave the old marker
    // on the display list.
    EXPECT_EQ(before->levelData()->stars, starsBefore);
    EXPECT_FALSE(before->parent());
}

TEST_F(MapScreenTest, AViewTakesTheMapsRecordsUntilWhatTheyAreBuiltFromChanges) {
    MapState* state = MobileRoot::shown<MapState>();
    ASSERT_TRUE(state);
    // Asks the state for its records anew at each call, so a rebuild that has become due happens
    // inside this lookup. Gives null when no current episode holds the level.
    const auto recordOf = [state](int levelId) -> LevelData* {
        for (const auto& episode : state->currentEpisodesData()) {
            for (const auto& level : episode->levelsData) {
                if (level->id == levelId) {
                    return level;
                }
            }
        }
        return nullptr;
    };
    // Each generation is held while the next is compared with it. Without the reference a freed
    // record's address could be used again, and a rebuilt record would look like the old one.
    const Ref<LevelData> built = recordOf(4);
    ASSERT_TRUE(built);
    // Nothing has changed between the two calls, so the same object must come back: records are
    // kept, not built for each request.
    EXPECT_EQ(recordOf(4), built.get());

    // First cause of a rebuild: a change in the history.
    context().get<Histories>().updateHistory(4, 90000, 3);
    ASSERT_NE(recordOf(4), built.get());
    EXPECT_EQ(recordOf(4)->stars, 3);

    const Ref<LevelData> won = recordOf(4);
    // Second cause: new level information. It is given for level 2, yet level 4's record is
    // replaced as well, so the records are renewed together and not one by one.
    LevelSets::addInfoLevel(Value::map({{"id", 2}, {"s", Value::list({11, 22, 33})}}), Realms::REGULAR);
    ASSERT_NE(recordOf(4), won.get());
    EXPECT_EQ(recordOf(2)->scores, (std::vector<int>{11, 22, 33}));

    const Ref<LevelData> stored = recordOf(4);
    // Third cause: new data for the position configuration, whatever the data says.
    Config::instance().family(Config::POSITION_CONFIG).setData(Value::map({{"unused", 1}}));
    EXPECT_NE(recordOf(4), stored.get());
}

TEST_F(MapScreenTest, ACopyOfTheProcessHoldsTheRecordsThatItsParentBuiltWhereThisProcessLetsThemGo) {
    MapState* state = MobileRoot::shown<MapState>();
    ASSERT_TRUE(state);
    // Weak references, since counting which records survive only works if the test itself keeps
    // none of them alive.
    std::vector<Weak<LevelData>> built;
    for (const auto& episode : state->currentEpisodesData()) {
        built.insert(built.end(), episode->levelsData.begin(), episode->levelsData.end());
    }
    ASSERT_GT(built.size(), 4u);
    // The map shows a win, and the records are built again for it.
    const auto keptAfterABuild = [&] {
        // Wins the level, lets the map settle and collects what has been released, then counts how
        // many of the first records can still be reached. The collection has to come before the
        // count, or records waiting for release would count as kept.
        winLevel4();
        wait(1);
        Counted::collect();
        return std::ranges::count_if(built, [](const Weak<LevelData>& record) { return record.get() != nullptr; });
    };
    // The copy runs first, while this process still has the records. Its win and rebuild change
    // only its own memory, so the same steps can then be repeated here from the same start.
    const ChildProcess::Outcome inCopy = ChildProcess([&] { return Value(keptAfterABuild()); }).wait();
    ASSERT_TRUE(inCopy.isComplete);
    // In the copy each record of the parent is still there after the rebuild, while in this
    // process at least one must be gone.
    EXPECT_EQ(inCopy.result.toInt(), std::ssize(built));
    EXPECT_LT(keptAfterABuild(), std::ssize(built));
}

TEST_F(MapScreenTest, LeavingTheMapCancelsTheWalk) {
    winLevel4();
    int arrivals = 0;
    MapStateView::shown()->moveAvatar(callback([&] { ++arrivals; }));
    step(5);
    ASSERT_TRUE(MapPersonagesController::isMoving());
    // Level 2 is already won and can be started at once, which takes the map away in the middle of
    // the walk.
    MapState::startGame(LevelHelper::getLevelData(2));
    // As long as the wait in which an uninterrupted walk does arrive, so a count of 0 means
    // cancelled and not merely late.
    wait(10);
    EXPECT_TRUE(MobileRoot::isInGameState());
    EXPECT_EQ(arrivals, 0);
}

/// A player at the node of the main map's last two levels, whose last one pays a reward.
class MapNodeTest : public MapScreenFixture {
protected:
    MapNodeTest() { launchAt(15); }
};

TEST_F(MapNodeTest, TheNodeOfTheLastLevelsOpensItsDialogWithTheReward) {
    // Nodes are looked up by a text id, unlike levels with their numbers. The lookup gives the
    // selector interface, so the concrete node view has to be cast for before its state can be
    // read.
    IMapSelector* node = map()->getSelectorById("n15");
    ASSERT_TRUE(node);
    ASSERT_TRUE(as<NodeView>(node));
    EXPECT_EQ(as<NodeView>(node)->state(), NodeState::Current);
    // Bounds asked for with a null target are in the coordinates in which taps are given, so the
    // map's tilt and scroll are already accounted for.
    tap(node->selectorView()->getBounds(nullptr).center());
    wait(2);
    const auto* dialog = context().get<Dialogs>().getDialogByClass<NodeDialogCombined>();
    ASSERT_TRUE(dialog);
    // The view that shows the node's reward.
    EXPECT_EQ(dialog->view()->configName(), "NodeDialogCombinedReward");
    // Over the view's own placeholder, the map's marker of the node.
    const Ref<Sprite> icon = dialog->view()->getSpriteByName(NodeIcon::CONTAINER_NAME);
    ASSERT_TRUE(icon);
    ASSERT_GT(icon->numChildren(), 0);
    // The last child is drawn on top of the others, so it is the one that the player sees in the
    // container.
    EXPECT_TRUE(icon->getChildAt(icon->numChildren() - 1)->visible());
}

/// Won nodes are not replayed through a tap: they name their levels, as won chips do.
class MapWonNodeTest : public MapScreenFixture {
protected:
    // The episode must be named here, because level 78 lies beyond the third. Levels 75 and 76 are
    // then won and their node is behind the player.
    MapWonNodeTest() { launchAt(78, 10); }
};

TEST_F(MapWonNodeTest, AWonNodeNamesItsLevelsAndIgnoresTaps) {
    auto* node = as<NodeView>(map()->getSelectorById("n75"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->state(), NodeState::Passed);
    EXPECT_FALSE(node->isActive());
    const auto* view = as<DialogView>(node->view());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->getDisplayByName("passed")->visible());
    EXPECT_FALSE(view->getDisplayByName("current")->visible());
    const auto number = view->getTextFieldByName("passed.number");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->text(), "75-76");
    // Brings the node onto the screen first. A tap on a node out of sight would miss it, and the
    // checks that nothing opened would hold for the wrong reason.
    map()->scrollToSelectorById("n75", 0);
    wait(1);
    tap(node->selectorView()->getBounds(nullptr).center());
    wait(2);
    EXPECT_FALSE(shows<NodeDialogCombined>());
    EXPECT_FALSE(shows<LevelStartMobile>()) << "the tap fell on the node and nothing under it";
}

/// A screen, and whether the helpers' list ends on whole cards there too.
struct Screen {
    int width;
    int height;
    // Read by the helper cards' test alone; the other tests that take a screen use just its size.
    bool endsWhole;
};

/// The helpers' list beside the level dialog on a screen of the given size.
class HelperCardsTest : public MapScreenFixture, public testing::WithParamInterface<Screen> {
protected:
    // The size goes to the host before the game is launched, so the first layout is already made
    // for this screen.
    HelperCardsTest() : MapScreenFixture(HostOptions{.width = GetParam().width, .height = GetParam().height}) {}

    /// Each card of which anything shows, with what shows of it: all cards in sight stand whole in the screen.
    static void expectWholeCards(HelpersSidePanel& panel, std::string_view when) {
        // The list's mask is the window through which cards are seen. Its rectangle is in the
        // list's own coordinates and is carried over to the stage's, so that it can be compared
        // with the bounds of the cards.
        const auto list = panel.view()->getSpriteByName(HelpersSidePanel::LIST_NAME);
        const DisplayObject& mask = *list->mask();
        const Rectangle window =
            list->getTransformationMatrix(nullptr).transformBounds({mask.x(), mask.y(), mask.width(), mask.height()});
        const Rectangle screen{0, 0, DisplayManager::stageWidth() + 1.0, DisplayManager::stageHeight() + 1.0};
        int seen = 0;
        // Cards whose holder is hidden are left out: they still hang in the list, but the player
        // does not see them.
        for (const auto& card : Search(list).all<DisplayObject>([](const DisplayObject& one) {
                 return one.name() == "card" && one.parent() && one.parent()->visible();
             })) {
            // A card that shares less than one pixel of width with the window counts as out of
            // sight. One with, say, 10 pixels showing is in sight, and since the window does not
            // contain all of it, the check below fails.
            const Rectangle bounds = card->getBounds(nullptr);
            // A rounding's part of a pixel aside.
            if (bounds.intersection(window).width < 1) {
                continue;
            }
            ++seen;
            EXPECT_TRUE(window.inflated(1, 1).contains(bounds) && screen.contains(bounds))
                << when << ": a card at " << bounds.x << " to " << bounds.right() << " of " << window.x << " to "
                << window.right();
        }
        // Exactly three cards, which also keeps the loop from passing when it finds none.
        EXPECT_EQ(seen, 3) << when;
    }
};

TEST_P(HelperCardsTest, EveryCardInSightStandsWholeInsideTheScreen) {
    launchAt(5);
    // The map's button of the next level.
    tap(Search(find<StateView>()->panels()->getPanelView("NodeInfoLabelPanel")).topmost<Button>().get());
    // The dialog can be found before it is ready, so the wait also asks for the dialogs to be
    // unlocked.
    ASSERT_TRUE(waitUntil([] { return shows<LevelStartMobile>() && !context().get<Dialogs>().isLocked(); }, 10));
    wait(2);
    const auto* dialog = context().get<Dialogs>().getDialogByClass<LevelStartMobile>();
    auto* panel = as<HelpersSidePanel>(dialog->panel());
    ASSERT_TRUE(panel && panel->list());
    expectWholeCards(*panel, "as it opens");
    // The dialog's button, which reaches below its face, stands clear above the cards' shade.
    const Rectangle button = Search(dialog->view()).named("buttonMain")->getBounds(nullptr);
    const Rectangle shade = Search(panel->view()).named("shade")->getBounds(nullptr);
    // The vertical axis points down, so a bottom edge at or above the top of the shade has the
    // smaller or equal value.
    EXPECT_LE(button.bottom(), shade.y) << "the button ends at " << button.bottom();
    EXPECT_GE(button.y, 0);
    if (GetParam().endsWhole) {
        // An index beyond any card, so the list has to stop at its own end and line its last cards
        // up there.
        panel->list()->scrollToIndex(std::numeric_limits<int>::max());
        wait(3);
        expectWholeCards(*panel, "at its end");
    }
}

// Two tall phones, with a width of 0.56 and 0.45 of the height, and a broad screen at 0.75. On the
// broad one the end of the list is not checked.
INSTANTIATE_TEST_SUITE_P(Phones, HelperCardsTest,
                         testing::Values(Screen{540, 960, true}, Screen{720, 1600, true}, Screen{768, 1024, false}));

/// A level and how many dragons it charges among those that the player has by then.
struct ChargedDragons {
    int level;
    int charged;
};

class ChosenDragonTest : public MapScreenFixture, public testing::WithParamInterface<ChargedDragons> {};

TEST_P(ChosenDragonTest, TheStartDialogMarksTheCardOfTheDragonThatItsLevelCharges) {
    launchAt(GetParam().level);
    tap(Search(find<StateView>()->panels()->getPanelView("NodeInfoLabelPanel")).topmost<Button>().get());
    ASSERT_TRUE(waitUntil([] { return shows<LevelStartMobile>() && !context().get<Dialogs>().isLocked(); }, 10));
    wait(2);
    const auto* dialog = context().get<Dialogs>().getDialogByClass<LevelStartMobile>();
    // The mark is looked for by name, but a mark that is hidden, or that sits in a hidden holder,
    // must not count. Hence the two checks on visibility.
    const auto marks = Search(dialog->panel()->view()).all<DisplayObject>([](const DisplayObject& one) {
        return one.name() == "cardChosen" && one.visible() && one.parent() && one.parent()->visible();
    });
    EXPECT_EQ(static_cast<int>(marks.size()), GetParam().charged);
}

// Level 3 charges the orange dragon, who joins the player there; level 5 charges none.
INSTANTIATE_TEST_SUITE_P(Levels, ChosenDragonTest, testing::Values(ChargedDragons{3, 1}, ChargedDragons{5, 0}));

/// The map as a player at level 5 finds it on a screen of the given size.
class MarkersInSightTest : public MapScreenFixture, public testing::WithParamInterface<Screen> {
protected:
    MarkersInSightTest() : MapScreenFixture(HostOptions{.width = GetParam().width, .height = GetParam().height}) {}
};

TEST_P(MarkersInSightTest, TheMarkersBeforeAndAfterTheCurrentOneStandInsideTheScreen) {
    launchAt(5);
    // Lets the camera come to rest on the current marker before positions are measured.
    wait(3);
    const Rectangle screen{0, 0, DisplayManager::stageWidth() + 1.0, DisplayManager::stageHeight() + 1.0};
    // The current level with one neighbour on each side: the player should see where the road
    // comes from and where it leads without scrolling.
    for (const int level : {4, 5, 6}) {
        // The box of its number covers the middle two thirds of the chip.
        const Rectangle bounds = Search(map()->getLevelView(level)).named("levelCounter")->getBounds(nullptr);
        EXPECT_TRUE(screen.contains(bounds)) << "level " << level << " at " << bounds.x << " to " << bounds.right();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MarkersInSightTest,
                         testing::Values(Screen{540, 960, true}, Screen{720, 1600, true}, Screen{768, 1024, true}));

/// A player past the tutorial's steps and the helpers' introductions, which would cover the settings button.
class MapVisitsTest : public MapScreenFixture {
protected:
    MapVisitsTest() { launchAt(7); }

    /// By the way out in the level's settings.
    void enterAndLeave(int times) {
        for (int time = 0; time < times; ++time) {
            // Filled up before each start, so that the rounds do not depend on whether leaving a
            // level costs a life.
            Main::userModel()->setLives(5, "test");
            MapState::startGame(LevelHelper::getLevelData(6));
            ASSERT_TRUE(waitUntil([] { return context().level().field && !context().get<Dialogs>().isLocked(); }, 20));
            tap("settingBtn");
            wait(1);
            tap("btnLobbyExitGame");
            ASSERT_TRUE(waitUntil([] { return shows<LevelFailedIngameMobile>(); }, 5));
            wait(1);
            tap(Search(context().get<Dialogs>().currentDialog()->view()).named("buttonMain").get());
            ASSERT_TRUE(waitUntil(
                [] {
                    return !MobileRoot::isInGameState() && MapStateView::shown() &&
                           !context().get<Dialogs>().isLocked();
                },
                20));
            wait(1);
            // Ends each round with a bare map, so the next round's taps reach it and object counts
            // are taken in the same state.
            context().get<Dialogs>().hideAllDialogs(true);
            wait(1);
        }
    }
};

/// What lives, less the records of views, which the configuration binds once for each view that is ever built.
std::map<std::string, std::size_t> liveObjectsBesidesViewRecords() {
    auto alive = Counted::liveCountByClass();
    // Matches by the end of the class name, so the count of such records may grow between the two
    // snapshots without failing the test.
    std::erase_if(alive, [](const auto& entry) { return entry.first.ends_with("UIProperties"); });
    return alive;
}

TEST_F(MapVisitsTest, LevelsEnteredAndLeftLeaveNothingBehind) {
    // The first visits fill caches; after them a leak grows with every visit.
    enterAndLeave(20);
    const auto alive = liveObjectsBesidesViewRecords();
    enterAndLeave(20);
    // Compares the counts class by class, so a single object more or fewer after 20 further visits
    // fails and the message shows its class.
    EXPECT_EQ(liveObjectsBesidesViewRecords(), alive);
}

/// The map opened at a save of a later episode, whose landscapes are not yet in when its first frame is drawn.
class MapFirstFrameTest : public MapScreenFixture, public testing::WithParamInterface<int> {};

// Each part in view shows its own picture or its rows of its episode's blurred copy, so that the first frame never
// shows the markers over an empty landscape.
TEST_P(MapFirstFrameTest, ShowsALandscapeUnderEveryPartInView) {
    const PackagedEpisodes episodes({});
    const int level = GetParam();
    ASSERT_LE(level, episodes.lastLevel());
    // Writes the save and launches without launchAt, whose waiting for unlocked dialogs and
    // further frames would let the landscapes arrive before they are looked at.
    LocalStorage::saveObject("StartGame", saveAt(level, episodes.episodeOf(level)));
    launch();
    await("the map", [] { return MapStateView::shown() && map(); });
    std::set<const Texture*> landscapes;
    // The numbers run high enough for both kinds of name, and a name without a texture is simply
    // skipped.
    for (int part = 1; part <= 4 * episodes.episodeCount(); ++part) {
        for (const auto* name : {"episodeBackground_{}", "mapLandscapeBlurred_{}"}) {
            // The pattern comes from the loop and is not a constant, which is why it has to be
            // passed as a runtime format.
            if (const Ref<Texture> texture = DisplayManager::getTexture(fmt::format(fmt::runtime(name), part))) {
                landscapes.insert(texture.get());
            }
        }
    }
    const Rectangle screen{0, 0, stage().stageWidth(), stage().stageHeight()};
    std::vector<const ImageTemplate*> inView;
    // A std::function, because the walk through the display tree calls itself. It stops at a
    // background part without entering its children, and descends into containers otherwise.
    std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
        if (const auto* part = as<ImageTemplate>(&object); part && part->getMeta(ImageTemplate::EPISODE_ID)) {
            // A part must hang on the stage and overlap the screen; what lies outside the view may
            // still be without its picture.
            if (part->stage() && part->getBounds(&stage()).intersects(screen)) {
                inView.push_back(part);
            }
            return;
        }
        if (const auto* container = as<DisplayObjectContainer>(&object)) {
            for (int index = 0; index < container->numChildren(); ++index) {
                collect(*container->getChildAt(index));
            }
        }
    };
    collect(*map());
    // With no part in view the loop below would check nothing and pass.
    ASSERT_FALSE(inView.empty());
    for (const ImageTemplate* part : inView) {
        EXPECT_TRUE(landscapes.contains(part->texture().get()))
            << "a part of episode " << part->getMeta(ImageTemplate::EPISODE_ID).toInt() << " shows no landscape";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MapFirstFrameTest, testing::Values(100, 1100));

class MapEndTest : public MapScreenFixture {};

// The map builds only a window of episodes around the player, so that its cost does not grow with the campaign: at
// the last level it builds no more than in the second episode, where the bench's map scene finds three.
TEST_F(MapEndTest, AtTheLastLevelOfTheCampaignTheMapBuildsNoMoreThanItsWindow) {
    const PackagedEpisodes episodes({});
    launchAt(episodes.lastLevel(), episodes.episodeCount());
    // The map still knows the whole campaign; only what it has built is limited, and the player's
    // own episode has to be part of that.
    EXPECT_EQ(map()->episodeCount(), episodes.episodeCount());
    EXPECT_THAT(map()->builtEpisodeIds(), testing::Contains(episodes.episodeCount()));
    EXPECT_LE(map()->builtEpisodeIds().size(), 3);
}

/// The top of the map on a phone's screen, narrower than the map.
class MapEndNoticeTest : public MapScreenFixture, public testing::WithParamInterface<Screen> {
protected:
    MapEndNoticeTest() : MapScreenFixture(HostOptions{.width = GetParam().width, .height = GetParam().height}) {}
};

// The map is wider than the screen, and its camera rests sideways where the player's marker is; the notice above
// the last episode stands at the map's middle, so unless it follows the screen it is cut at one edge.
TEST_P(MapEndNoticeTest, ShowsWholeWhereverTheCameraRestsSideways) {
    const PackagedEpisodes episodes({});
    // Walks back from the last level to the first one of the last episode. If that episode held
    // levels 91 to 100, it would stop at 91, because level 90 belongs to the episode before.
    int first = episodes.lastLevel();
    while (episodes.episodeOf(first - 1) == episodes.episodeCount()) {
        --first;
    }
    launchAt(first, episodes.episodeCount());
    const double width = stage().stageWidth();
    const double height = stage().stageHeight();
    // Up to the top, as a player drags there.
    for (int swipe = 0; swipe < 60 && map()->specificContainer()->y() < -map()->worldBounds().y; ++swipe) {
        drag({width / 2, height * 0.2}, {width / 2, height * 0.8});
        wait(0.5);
    }
    wait(2);
    const auto& end = map()->mapEndDecoration();
    ASSERT_TRUE(end && end->notice());
    for (const double shift : {0.0, -1.0, 1.0}) {
        SCOPED_TRACE(shift);
        // Each shift is added to where the container stands at that moment: the first leaves it
        // alone, the second moves it left by one screen's width, and the third moves it right from
        // wherever the second left it.
        map()->specificContainer()->setX(map()->specificContainer()->x() + shift * width);
        // The notice follows the camera in the frames after the move, so its bounds are read only
        // after a short wait.
        wait(0.2);
        const Rectangle notice = end->notice()->getBounds(&stage());
        EXPECT_GE(notice.x, -0.5);
        EXPECT_LE(notice.right(), width + 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MapEndNoticeTest,
                         testing::Values(Screen{540, 960, true}, Screen{720, 1600, true}, Screen{768, 1024, true}));

} // namespace

} // namespace skyrowan
