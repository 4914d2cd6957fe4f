/*
 * Checks what the map draws and how it moves, from pure arithmetic on episode windows, parallax
 * and walking paths up to a running game with loaded textures. The plain tests call static helpers
 * or bare config objects, while the fixture tests put decorations, personages, lockers and
 * landscape parts on an empty map whose scroll position and viewport they set themselves. Time
 * passes only through wait and step, so a check placed before such a call sees the state before
 * the pending work has run. Finished actions are counted through one shared counter, which is
 * cumulative within a test. Several tests change the shared Config before building the object that
 * reads it, and that order has to be kept.
 */
#include "engine/core/Json.h"
#include "engine/display/CullingSprite.h"
#include "engine/display/StampCanvas.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/bones/triggers/MapAnimationBehaviourController.h"
#include "game/animation/bones/triggers/MapBehaviourDispatcher.h"
#include "game/map/EpisodeViewConfig.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/MapAssetsHelper.h"
#include "game/map/decorations/EpisodeContentLocker.h"
#include "game/map/decorations/MapDecorationTable.h"
#include "game/map/decorations/MapDecorationsHelper.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/map/graphics/MapGraphicManager.h"
#include "game/map/personages/MapPathsHelper.h"
#include "game/map/personages/MapPersonage.h"
#include "game/map/personages/MapPersonagesController.h"
#include "game/player/levels/MapRecords.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/assets/GameAssets.h"
#include "game/ui/widgets/ImageTemplate.h"
#include "support/Harness.h"

#include <filesystem>
#include <set>

namespace skyrowan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real game with its content, and an empty map to put things on.
class MapGraphicsTest : public HarnessTest {
protected:
    // By the time this body runs, world exists through its member initializer, but layers is still
    // null: it can be made only here, on top of world. The game is launched into level 2 first,
    // which is why the tests below find episodes 1 and 2 as the allowed ones.
    MapGraphicsTest() : HarnessTest({.boot = Boot::Nothing}) {
        launchIntoLevel(2);
        layers = make<LobbyLayersController>(world);
        root().addChild(world);
    }

    // Every callback made here adds to the same counter, so a test with several actions compares
    // running totals: a second finished walk is expected as 2, not 1.
    Callback<> counting() {
        return callback([this] { ++calls; });
    }

    /// The graphics of the main map's episodes as the shipped configuration places them, one above the other.
    Ref<MapGraphicManager> managerOfTheMapsEpisodes(EpisodeViewConfig* config) {
        // The loop runs one past the last episode, so the list has a closing edge as well. Three
        // episodes of height h give 0, h, 2h and 3h, and the height of any episode is the
        // difference of two neighbouring entries.
        const auto episodes = MapRecords::getEpisodes();
        std::vector<double> tops;
        for (std::size_t episode = 0; episode <= episodes.size(); ++episode) {
            tops.push_back(static_cast<double>(config->bgHeight * episode));
        }
        return make<MapGraphicManager>(layers, config, tops, episodes);
    }

    // The area reaches from y -2000 to 2000, so tests can place things and viewports at negative
    // heights too.
    Ref<CullingSprite> world = make<CullingSprite>(Rectangle{0, -2000, 384, 4000});
    Ref<LobbyLayersController> layers;
    int calls = 0;
};

TEST(MapWindow, FollowsTheTopOpenEpisodeAndItsProgress) {
    const auto windowFor = [](int count, int topOpen, int levelsWon, const std::vector<int>& alterRange) {
        MapGraphicManager::Episodes episodes;
        for (int id = 1; id <= count; ++id) {
            episodes.emplace_back(make<EpisodeData>())->isOpen = id <= topOpen;
        }
        // Seven levels make the halfway point fall between two whole counts: 3 won is about 0.43
        // and 4 won about 0.57, one on either side of the threshold.
        for (int level = 0; level < 7; ++level) {
            episodes[topOpen - 1]->levelsData.emplace_back(make<LevelData>())->stars = level < levelsWon;
        }
        return MapGraphicManager::getAllowedEpisodesIDs(episodes, {0, -1}, alterRange, 0.5);
    };
    // Below half, the episode under the open one is still in the window; from the next line on, at
    // 4 of 7, it has dropped out while the locked episode 13 stays.
    EXPECT_THAT(windowFor(45, 12, 3, {-1, 0, 1}), ElementsAre(13, 12, 11));
    EXPECT_THAT(windowFor(45, 12, 4, {-1, 0, 1}), ElementsAre(13, 12));
    // At the last episode there is no 46 to show, yet the window keeps its three entries by
    // reaching down to 43 instead of shrinking.
    EXPECT_THAT(windowFor(45, 45, 0, {-1, 0, 1}), ElementsAre(45, 44, 43));
    // With an empty alternative range the ordinary one applies even at no progress, here the open
    // episode and the one below it.
    EXPECT_THAT(windowFor(45, 12, 0, {}), ElementsAre(12, 11));
    // Ids below 1 are not handed out, so a map of one episode yields just that one.
    EXPECT_THAT(windowFor(1, 1, 0, {}), ElementsAre(1));
}

// Within the main range x runs in proportion: mapY 200 is halfway from 100 to 300, so x is halfway
// from 50 to 250, which is 150. Beyond the end, at 400, it stays at 250.
TEST(MapParallax, SlidesThroughItsRangeAndBackAboveIt) {
    const auto slide = make<MapElementParallaxConfig>(Json::parse(
        R"({"mapY1": 100, "mapY2": 300, "targetX1": 50, "targetX2": 250, "secondary": {"mapY1": -100, "mapY2": 100}})"));
    // The last two pairs fall under mapY1 and use the secondary range, which names no targets and
    // runs the main ones in reverse. At 0, halfway from -100 to 100, x is 150, and at -200 it is
    // held at 250.
    for (const auto& [mapY, x] : {std::pair{200, 150}, {400, 250}, {0, 150}, {-200, 250}}) {
        EXPECT_EQ(slide->xAt(mapY), x) << mapY;
    }
    // Both ends of the range now lie at 100, which leaves no length to divide by. The answer has
    // to be the end target, 250.
    slide->mapY2 = 100;
    EXPECT_EQ(slide->xAt(100), 250);
}

TEST_F(MapGraphicsTest, DecorationsAreFoundByTheirWholeNameAndSlideWithTheScroll) {
    // The null entry and the one of another type sit among the real decorations to show that the
    // table gets past them. The config has to be set before getMapObjectsConfigForEpisode reads
    // it.
    Config::getPositionConfig("MapAnimationsLobby").set("episode_9", Json::parse(R"({
        "node10": {"textureName": "iconCoin", "x": 5, "y": 10, "parallax": {"bounds": "0,0,40,10"}},
        "far": {"textureName": "iconCoin", "y": 900}, "gone": null, "odd": {"type": "other", "y": 1}})"));
    const auto table = make<MapDecorationTable>(layers);
    // The second argument is the height at which the episode starts, added to each configured y.
    // The function assigns a decoration to a part by its height, which puts node10 into part 0 and
    // far into part 1.
    table->addEpisode(MapDecorationsHelper::getMapObjectsConfigForEpisode(9, "Lobby"), 100,
                      [](double y) { return y < 500 ? 0 : 1; });
    table->createPart(0);
    // node1 is a prefix of node10, which does exist by now, so a lookup matching by prefix would
    // wrongly succeed here.
    EXPECT_FALSE(table->find("node1"));
    EXPECT_FALSE(table->find("far"));
    // Its part has not been created, so find has nothing, while findOrCreate makes this one
    // decoration on demand. Its y is the configured 900 plus the episode's 100.
    EXPECT_EQ(table->findOrCreate("far")->y(), 1000);
    table->followScroll();
    // The configured x of 5 is kept as the base and the slide of 40 from the bounds is added to
    // it.
    EXPECT_EQ(table->find("node10")->x(), 45);
    table->clear();
    // Clearing has to take away decorations made on demand as well as those made with their part.
    EXPECT_EQ(world->dynamicNumChildren(), 0);
}

/// One asleep far from the viewport is left as it was last measured; coming near, it is measured where it has slid.
TEST_F(MapGraphicsTest, ASleepingSlidingDecorationIsMeasuredAgainOnceTheViewportComesNear) {
    Config::getPositionConfig("MapAnimationsLobby").set("episode_9", Json::parse(R"({
        "drift": {"textureName": "iconCoin", "y": 1500,
                  "parallax": {"mapY1": 0, "mapY2": 1300, "targetX1": 2000, "targetX2": 100}}})"));
    const auto table = make<MapDecorationTable>(layers);
    // The start of -1500 cancels the configured y of 1500, so the decoration lies at height 0 of
    // the world. Its x slides between 2000 and 100, that is, from far outside the 384 wide
    // viewport to inside it.
    table->addEpisode(MapDecorationsHelper::getMapObjectsConfigForEpisode(9, "Lobby"), -1500, [](double) { return 0; });
    table->createPart(0);
    // The world's own position and its viewport have to move together, since the slide follows the
    // scroll while culling goes by the viewport. The refresh comes last so that it works on the
    // positions just set.
    const auto scrollTo = [&](double top) {
        world->setY(-top);
        world->setVisibleViewport({0, top, 384, 600});
        table->playWhatIsInView(true);
        table->followScroll();
        CullingSprite::refreshInvalidated();
    };
    // The reference keeps the decoration reachable while it is asleep, when it is not a child of
    // the layers.
    const Ref<DisplayObject> drift = table->find("drift");
    ASSERT_TRUE(drift);
    scrollTo(-1500);
    EXPECT_FALSE(layers->hasChild(drift));
    const double farX = drift->x();
    // The viewport now ends at -600, still well short of the decoration at 0, so it stays asleep.
    // Its x is moved on all the same, which means that its position and its last measurement can
    // differ.
    scrollTo(-1200);
    EXPECT_FALSE(layers->hasChild(drift));
    EXPECT_NE(drift->x(), farX);
    // Near enough to be measured, though still asleep, and then in view where it has slid to.
    for (const double top : {-700.0, -600.0, -500.0}) {
        world->setY(-top);
        world->setVisibleViewport({0, top, 384, 600});
        table->followScroll();
        CullingSprite::refreshInvalidated();
    }
    EXPECT_TRUE(layers->hasChild(drift));
    EXPECT_LT(drift->x(), 384);
    table->clear();
}

TEST_F(MapGraphicsTest, ALockerCallsBackOnceWhenItsLastPartHasGone) {
    // The opening tweens last 1 and 2 seconds, so the parts finish at different times. Part a also
    // has an idle tween without a repeat count, which must not hold up the end of opening.
    Config::getPositionConfig("MapAnimationsLobby").set("locker9", Json::parse(R"({
        "iconCoin--a": {"tweens": [{"groupName": "idle", "duration": 1}, {"groupName": "open", "duration": 1, "repeatCount": 1}]},
        "iconCoin--b": {"tweens": [{"groupName": "open", "duration": 2, "repeatCount": 1, "alpha": 0}]}})"));
    const auto locker = make<EpisodeContentLocker>("locker", 9);
    root().addChild(locker);
    locker->open(counting());
    // At 1.9 seconds part a is done and part b is not, so a callback tied to the first finished
    // part would already show here.
    wait(1.9);
    EXPECT_EQ(calls, 0);
    // The wait runs well past the end at 2 seconds, so that a second call from the other part
    // would be counted too. By then the locker has also removed itself from its parent.
    wait(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(locker->parent());
}

TEST_F(MapGraphicsTest, TheHeroineWalksLeavingPrintsAndArrivesEvenAfterAnUpdateOfTheMap) {
    const auto controller = make<MapPersonagesController>(layers);
    controller->initPersonages("Lobby");
    const Ref<MapPersonage> heroine = controller->mainPersonageView();
    // The returned value is the length of the walk in seconds. Waiting 0.1 and then the full time
    // leaves a small margin after the arrival.
    const double seconds = controller->moveToPoint("2", counting());
    wait(0.1);
    EXPECT_NE(heroine->currentState(), MapPersonage::STATE_STOPPED);
    wait(seconds);
    // The goal is looked up from the same configuration that the controller was initialised with,
    // so the check follows the configured points rather than fixed coordinates.
    const Point goal =
        MapPathsHelper::getPersonagePosition(0, "2", MapPathsHelper::getPersonagesConfig("Lobby"))->place;
    EXPECT_LT(goal.distanceTo({heroine->x(), heroine->y()}), 0.01);
    EXPECT_EQ(heroine->currentState(), MapPersonage::STATE_STOPPED);
    EXPECT_GT(find<StampCanvas>()->numStamps(), 2);
    EXPECT_EQ(calls, 1);

    controller->moveToPoint("3", counting());
    // Destroying the controller in mid-walk removes its views from the world but leaves the walk's
    // arrival pending, so the callback still comes and brings the total to 2. Dropping the arrival
    // as well takes cancelWalks.
    controller->destroy();
    wait(10);
    EXPECT_EQ(calls, 2);
    // The walking state is static and outlives the controller, so it has to be reset by the end of
    // the walk and not by destroying the controller.
    EXPECT_FALSE(MapPersonagesController::isMoving());
    EXPECT_EQ(world->dynamicNumChildren(), 0);
}

TEST(MapPathsHelperTest, TimesAWalkOnItsNumbersAsConfigured) {
    // The numbers are x and y in turn: (0, 0), (30, 40) and (30, 100). The legs are 50 and 60
    // long, 110 together.
    const std::vector<double> legs = {0, 0, 30, 40, 30, 100};
    EXPECT_DOUBLE_EQ(MapPathsHelper::getPathLength(legs), 110);
    // At speed 1 a walk covers 30 units a second, and the speed multiplies that, so speed 2 halves
    // the time.
    EXPECT_NEAR(MapPathsHelper::getPathDuration(legs, 1), 110.0 / 30, 1e-9);
    EXPECT_NEAR(MapPathsHelper::getPathDuration(legs, 2), 110.0 / 60, 1e-9);
    // A speed of 0 gives a duration of 0 instead of a division by zero, and so does a path of a
    // single point, which has no leg to walk.
    EXPECT_EQ(MapPathsHelper::getPathDuration(legs, 0), 0);
    EXPECT_EQ(MapPathsHelper::getPathDuration({5, 7}, 1), 0);
}

// The expectation is built by binding each entry to a PathConfig, the slower general way, and
// getPaths has to agree with it field by field. A field added to PathConfig is thereby covered as
// soon as an entry here sets it.
TEST(MapPathsHelperTest, ReadsEachPathOfASetAsBindingItsEntryMakesIt) {
    // The entries mix short and long field names, numbers given as text, a fraction where a whole
    // number is usual, and a path given as a map, so that the conversions of the two ways are
    // compared as well.
    const Value set = Json::parse(R"({
        "1-2": {"fe": 1, "te": 2, "p": [0, 0, 10.5, -4, 20, 8], "l": "animationBack"},
        "2-3": {"te": 2.7, "p": [1, 2, 3, 4]},
        "3-4": {"fe": 3, "te": 3, "p": [1, 2, 3, 4], "s": 2, "cd": "5,6"},
        "4-5": {"fromEpisode": 4, "fe": 1, "p": [1, 2, 3, 4], "layer": "front"},
        "5-6": {"fe": "5", "p": [1, "2", 3, 4], "l": 7},
        "6-7": {"fe": 6, "p": {"a": 1, "b": 2, "c": 3, "d": 4}},
        "7-8": {"fe": 7, "p": [1, 2]},
        "8-9-10": {"fe": 8, "p": [1, 2, 3, 4]},
        "-11": {"fe": 9, "p": [1, 2, 3, 4]},
        "12": {"fe": 10, "p": [1, 2, 3, 4]}
    })");
    const auto config = make<MapPersonagesConfig>(Value::map({{"paths", Value::map({{"steps", set}})}}));
    std::vector<std::string> expected;
    for (const auto& [key, entry] : set.members()) {
        const auto bound = make<PathConfig>(entry);
        const std::size_t dash = key.find('-');
        // A usable entry has exactly one dash in its key and at least two points, that is four
        // numbers. This drops 7-8, 8-9-10 and 12. The key -11 stays, with an empty start.
        if (std::ranges::count(key, '-') == 1 && bound->path.size() >= 4) {
            bound->from = key.substr(0, dash);
            bound->to = key.substr(dash + 1);
            // The speed passed to getPaths multiplies the entry's own, so 3-4 with its 2 comes out
            // at 3.
            bound->speed *= 1.5;
            expected.push_back(Json::write(SerializableObject::copyObject(bound)));
        }
    }
    std::vector<std::string> read;
    for (const Ref<PathConfig>& path : *MapPathsHelper::getPaths("steps", config, 1.5)) {
        // Both sides are written out as text, so the comparison covers the serialized fields and
        // the order of the paths, and a failure shows the differing values.
        read.push_back(Json::write(SerializableObject::copyObject(path)));
    }
    EXPECT_EQ(read, expected);
    // Seven of the ten entries remain. The fixed count guards against both sides agreeing on an
    // empty list.
    EXPECT_EQ(expected.size(), 7);
}

TEST(MapPathsHelperTest, HandsOutThePathsReadAheadForTheVerySetAndSpeed) {
    const Value layouts = Json::parse(R"({
        "MapPersonagesConfigAhead": {
            "personages": [{"pathKey": "road", "defaultSpeed": 2}],
            "paths": {"road": {"1-2": {"p": [0, 0, 3, 4], "s": 1.5}, "2-3": {"p": [3, 4]}, "x": {"p": [0, 0, 1, 1]}}}
        },
        "Other": {"paths": {"road": {"1-2": {"p": [0, 0, 1, 1]}}}}
    })");
    // The read goes by the personage's default speed of 2 for its path set. Of the road's entries,
    // 2-3 has a single point and x has no dash, so one path is left.
    MapPathsHelper::readAhead(layouts);
    const Value entry = layouts["MapPersonagesConfigAhead"];
    // Changed after the read: a set read ahead is not read again.
    entry["paths"]["road"].set("3-4", Json::parse(R"({"p": [1, 1, 2, 2]})"));
    const auto config = make<MapPersonagesConfig>(entry);
    const MapPathsHelper::SharedPaths ahead = MapPathsHelper::getPersonagePaths(0, config.get());
    ASSERT_EQ(ahead->size(), 1u);
    EXPECT_EQ(ahead->front()->from, "1");
    EXPECT_EQ(ahead->front()->to, "2");
    // The entry's 1.5 times the personage's 2.
    EXPECT_DOUBLE_EQ(ahead->front()->speed, 3);
    // This compares the shared pointers themselves: the same set at the same speed gives back the
    // very list read ahead, not an equal copy. Callers share it, so changing it would change it
    // for the others.
    EXPECT_EQ(MapPathsHelper::getPaths("road", config.get(), 2), ahead);
    // At a speed that nothing read ahead, the set is read as it stands.
    const MapPathsHelper::SharedPaths fresh = MapPathsHelper::getPaths("road", config.get(), 1);
    // The path 3-4 added after the read ahead appears now, which also shows that the change did
    // reach the config and that the earlier list was not read again.
    ASSERT_EQ(fresh->size(), 2u);
    EXPECT_DOUBLE_EQ(fresh->front()->speed, 1.5);
    EXPECT_EQ(fresh->back()->from, "3");
}

TEST_F(MapGraphicsTest, ALandscapeThatArrivesAfterTheMapWasLeftIsNotKept) {
    // The fixture went into the level as soon as the map stood, while the map's landscapes were still loading.
    wait(1);
    for (const int episode : {1, 2}) {
        EXPECT_FALSE(DisplayManager::getTextureAtlas(fmt::format("jpg-episodeBackground_{}", episode))) << episode;
    }
}

TEST_F(MapGraphicsTest, TheLandscapeInViewIsAskedForFirstAndItsNeighbourOnceItIsIn) {
    std::vector<std::string> asked;
    // The trace notes landscape pictures in the order they are requested, by file name without
    // folder and extension. It captures a local by reference, so it has to be taken off again
    // before the test ends.
    GameAssets::assetManager()->setTrace(callback([&asked](const std::string& path) {
        if (path.ends_with(".jpg")) {
            asked.push_back(std::filesystem::path(path).stem());
        }
    }));
    // At level 2 the map builds episodes 1 and 2, one part each, the second above the first.
    const auto config = MapAssetsHelper::getEpisodeConfigForRealm();
    const auto manager = managerOfTheMapsEpisodes(config.get());
    manager->setBgTextureName("episodeBackground_");
    manager->setBgTextureLowName("episodeBackgroundLow_");
    manager->setBgAtlasPrefix("jpg-episodeBackground_");
    manager->setBlockScrollingHandler(counting());
    manager->setOnVisibleEpisodeChanged(callback([](int) {}));
    ASSERT_THAT(manager->allowedEpisodes(), ElementsAre(2, 1));
    // The view is built where it does not open: on the second episode, all of the first below it.
    world->setVisibleViewport({0, 0, 384, 300});
    // Holding comes before the parts are created, so that neither creating them nor the quality
    // update requests a picture for a viewport that is not final yet.
    manager->holdSharpening();
    manager->createBackground();
    manager->updateQualityBg(true);
    EXPECT_THAT(asked, IsEmpty());

    // The second episode takes the first bgHeight units from the top, so 100 below that the
    // viewport lies wholly within the first episode.
    world->setVisibleViewport({0, config->bgHeight + 100.0, 384, 300});
    manager->sharpenInView();
    EXPECT_THAT(asked, ElementsAre("jpg-episodeBackground_1"));
    // The block scrolling handler is the one counted here, called once as the picture in view is
    // requested.
    EXPECT_EQ(calls, 1);
    // The neighbour's request follows the arrival of the first picture, so it takes time to pass
    // and is missing in the check above.
    wait(1);
    EXPECT_THAT(asked, ElementsAre("jpg-episodeBackground_1", "jpg-episodeBackground_2"));
    for (const int episode : {1, 2}) {
        EXPECT_TRUE(DisplayManager::getTextureAtlas(fmt::format("jpg-episodeBackground_{}", episode))) << episode;
    }
    manager->clear(true);
    GameAssets::assetManager()->setTrace({});
}

/// Until a part's own picture is in, the part shows its rows of its episode's small, blurred copy, which loads with the
/// map: never an empty picture, also where the copies come only after the parts were made.
TEST_F(MapGraphicsTest, EveryPartInViewShowsItsOwnPictureOrItsRowsOfTheEpisodesBlurredCopy) {
    const auto config = MapAssetsHelper::getEpisodeConfigForRealm();
    const auto manager = managerOfTheMapsEpisodes(config.get());
    manager->setBgTextureName("episodeBackground_");
    manager->setBgTextureLowName("mapLandscapeBlurred_");
    manager->setBgAtlasPrefix("jpg-episodeBackground_");
    manager->setBgAtlasLowName("mapLandscapesBlurred");
    manager->setBlockScrollingHandler(callback([] {}));
    manager->setOnVisibleEpisodeChanged(callback([](int) {}));
    ASSERT_THAT(manager->allowedEpisodes(), ElementsAre(2, 1));
    // The fixture has gone into a level, which lets the map's atlases go.
    ASSERT_FALSE(DisplayManager::getTextureAtlas("mapLandscapesBlurred"));
    // Across the seam of the two episodes.
    const Rectangle viewport{0, config->bgHeight - 200.0, 384, 500};
    world->setVisibleViewport(viewport);
    // This starts loading the blurred copies. The parts are made right after, before the copies
    // are in, so they have to pick them up later by themselves.
    manager->checkLowTextureAtlas();
    manager->holdSharpening();
    manager->createBackground();

    // Each part with its own picture's texture and the copy's, in the order in which they were made.
    struct Part {
        const ImageTemplate* view;
        std::string own;
        std::string copy;
    };
    std::vector<Part> parts;
    std::vector<std::string> numbers;
    // Episode 1 comes before episode 2 here because the children of the world are matched with
    // these numbers by position. If the manager made its parts in another order, each view would
    // be paired with the wrong textures.
    for (const int episode : {1, 2}) {
        for (const int number : MapGraphicManager::partNumbersOf(*config, episode)) {
            numbers.push_back(std::to_string(number));
        }
    }
    for (int index = 0; index < world->dynamicNumChildren(); ++index) {
        if (const auto* view = as<ImageTemplate>(world->dynamicGetChildAt(index))) {
            const std::string& number = numbers.at(parts.size());
            parts.push_back({view, "episodeBackground_" + number, "mapLandscapeBlurred_" + number});
        }
    }
    ASSERT_EQ(parts.size(), numbers.size());
    // Comparing the texture itself tells the own picture from the copy. The first condition
    // matters: without it, a texture not yet loaded would equal the missing texture of an empty
    // part.
    const auto shows = [](const Part& part, const std::string& texture) {
        const Ref<Texture> wanted = DisplayManager::getTexture(texture);
        return wanted && part.view->texture() == wanted && part.view->visible() && part.view->alpha() == 1;
    };
    const auto expectEachInView = [&](std::string_view when, bool mayBeSharp) {
        std::set<int> episodesInView;
        for (const Part& part : parts) {
            // Parts outside the viewport, or merely touching its edge, have no height in common
            // with it and may show anything.
            if (part.view->bounds().intersection(viewport).height <= 0) {
                continue;
            }
            episodesInView.insert(part.view->getMeta(ImageTemplate::EPISODE_ID).toInt());
            EXPECT_TRUE(shows(part, part.copy) || (mayBeSharp && shows(part, part.own)))
                << part.own << " shows neither its own picture nor its blurred copy " << when;
        }
        // Makes sure that both episodes were really looked at, since the loop would pass without a
        // single check if no part were in view.
        EXPECT_THAT(episodesInView, ElementsAre(1, 2)) << when;
    };
    EXPECT_FALSE(shows(parts.front(), parts.front().copy)) << "the copies are not in before they are loaded";
    wait(1);
    expectEachInView("once the copies are in", false);
    // The copy's rows of a part have the part's shape, so that the part's own picture takes its place without a jump.
    for (const Part& part : parts) {
        const Ref<Texture> copy = DisplayManager::getTexture(part.copy);
        ASSERT_TRUE(copy) << part.copy;
        EXPECT_NEAR(copy->height() / copy->width(), part.view->height() / part.view->width(), 0.01) << part.copy;
    }
    manager->sharpenInView();
    // No time has passed since the request, so this catches a part that gives up its blurred copy
    // before its own picture has arrived.
    expectEachInView("while the part in view loads", true);
    wait(1);
    expectEachInView("once the parts in view are in", true);
    // The check before accepts the blurred copy too, so this one is needed to show that at least
    // one own picture did take over.
    EXPECT_TRUE(std::ranges::any_of(parts, [&](const Part& part) { return shows(part, part.own); }));
    manager->clear(true);
}

TEST(MapGraphicParts, AreNumberedFromTheFootOfTheMapAcrossItsEpisodesAndListedTopFirst) {
    EpisodeViewConfig config;
    config.bgCountByEpisode = 1;
    config.templateBgHeight = 1038;
    // The lists hold 2, 1 and 3 parts, so episode 1 has numbers 1 and 2, episode 2 has 3, and
    // episode 3 has 4 to 6.
    config.backgroundsHeights = {{"1", {1024, 976}}, {"2", {400}}, {"3", {896, 896, 808}}};
    EXPECT_THAT(MapGraphicManager::partNumbersOf(config, 1), ElementsAre(2, 1));
    EXPECT_THAT(MapGraphicManager::partNumbersOf(config, 2), ElementsAre(3));
    EXPECT_THAT(MapGraphicManager::partNumbersOf(config, 3), ElementsAre(6, 5, 4));
    // An episode without its list has the configured count of parts of the template's height.
    EXPECT_THAT(MapGraphicManager::partNumbersOf(config, 4), ElementsAre(7));
    EXPECT_THAT(MapGraphicManager::partHeightsOf(config, 4), ElementsAre(1038));
    // The count counts for every episode below too.
    config.bgCountByEpisode = 2;
    // Episode 4 has no list either and now takes 7 and 8, which moves episode 5 to 9 and 10.
    EXPECT_THAT(MapGraphicManager::partNumbersOf(config, 5), ElementsAre(10, 9));
}

// What the map may show as it opens at an episode: its own parts, the top part of the episode below and the bottom
// part of the one above, where there are such episodes.
TEST(MapGraphicParts, AroundAnEpisodeAreItsOwnAndThoseOfItsNeighboursThatAdjoinIt) {
    EpisodeViewConfig config;
    config.bgCountByEpisode = 1;
    config.backgroundsHeights = {{"1", {1024, 976}}, {"2", {400}}, {"3", {896, 896, 808}}};
    // The last argument is the number of episodes. The result lists the own parts top first, then
    // the top part of the episode below, then the bottom part of the one above: 2 and 1, nothing
    // below, then 3.
    EXPECT_THAT(MapGraphicManager::partNumbersAround(config, 1, 4), ElementsAre(2, 1, 3));
    EXPECT_THAT(MapGraphicManager::partNumbersAround(config, 2, 4), ElementsAre(3, 2, 4));
    EXPECT_THAT(MapGraphicManager::partNumbersAround(config, 3, 4), ElementsAre(6, 5, 4, 3, 7));
    EXPECT_THAT(MapGraphicManager::partNumbersAround(config, 4, 4), ElementsAre(7, 6));
    // With three episodes in all there is nothing above the third, so part 7 is left out although
    // a number could be worked out for it.
    EXPECT_THAT(MapGraphicManager::partNumbersAround(config, 3, 3), ElementsAre(6, 5, 4, 3));
}

/// Each next part of an episode lies a unit over the one above, which holds that unit beyond its listed height, so
/// the bottom part still ends where the episode below begins and no strip of the map is left uncovered.
TEST_F(MapGraphicsTest, AnEpisodesPartsOverlapByAUnitAndReachTheEpisodeBelow) {
    const auto shipped = MapAssetsHelper::getEpisodeConfigForRealm();
    // Held by the manager, which may outlive this body until the next collection.
    const auto config = make<EpisodeViewConfig>();
    // Everything but the part heights comes from the shipped configuration, so the map keeps its
    // real scale while the lists give two and three parts of uneven height.
    config->templateBgWidth = shipped->templateBgWidth;
    config->templateBgHeight = shipped->templateBgHeight;
    config->bgWidth = shipped->bgWidth;
    config->bgHeight = shipped->bgHeight;
    config->bgCountByEpisode = shipped->bgCountByEpisode;
    config->neighborsShowRange = shipped->neighborsShowRange;
    config->backgroundsHeights = {{"1", {1024, 976}}, {"2", {1088, 1088, 1057}}};
    const auto episodes = MapRecords::getEpisodes();
    // Converts a height listed in the template's measure to map units. The overlap of 1 checked
    // below is one map unit and is not scaled by this.
    const double unit = static_cast<double>(config->bgHeight) / config->templateBgHeight;
    const auto heightOf = [&](int episode) {
        double height = 0;
        for (const int part : MapGraphicManager::partHeightsOf(*config, episode)) {
            height += part * unit;
        }
        return height;
    };
    // The episode y list: the map's top first, each entry the top of the next episode down.
    std::vector<double> tops{0};
    // The sum runs from the last episode down to the first, so episode e starts at tops[count -
    // e]. Episodes without a list count with their default heights, without which the positions
    // below them would be off.
    for (int episode = static_cast<int>(episodes.size()); episode >= 1; --episode) {
        tops.push_back(tops.back() + heightOf(episode));
    }
    const auto manager = make<MapGraphicManager>(layers, config.get(), tops, episodes);
    manager->setBgTextureName("episodeBackground_");
    manager->setBgAtlasPrefix("jpg-episodeBackground_");
    manager->setBlockScrollingHandler(callback([] {}));
    manager->setOnVisibleEpisodeChanged(callback([](int) {}));
    ASSERT_THAT(manager->allowedEpisodes(), ElementsAre(2, 1));
    manager->holdSharpening();
    manager->createBackground();

    std::vector<const DisplayObject*> parts;
    for (int index = 0; index < world->dynamicNumChildren(); ++index) {
        if (const auto* part = as<ImageTemplate>(world->dynamicGetChildAt(index))) {
            parts.push_back(part);
        }
    }
    ASSERT_EQ(parts.size(), 5U);
    // The manager shifts the map by this amount, so it is taken off the listed tops before they
    // are compared with the positions in the world.
    const double displacement = manager->displacement();
    // Episode 1's two parts, then episode 2's three, each episode's top part first.
    std::size_t index = 0;
    for (const int episode : {1, 2}) {
        const std::vector<int> heights = MapGraphicManager::partHeightsOf(*config, episode);
        const double top = tops[episodes.size() - episode] - displacement;
        EXPECT_DOUBLE_EQ(parts[index]->y(), top) << episode;
        for (std::size_t part = 0; part < heights.size(); ++part, ++index) {
            const bool isBottom = part + 1 == heights.size();
            // For episode 1 the upper part is 1024 units of the template plus 1, and the lower one
            // still begins at 1024 and ends at 2000. The extra height is thus hidden beneath the
            // next part and does not add up.
            EXPECT_DOUBLE_EQ(parts[index]->height(), heights[part] * unit + (isBottom ? 0 : 1)) << episode << part;
            if (!isBottom) {
                EXPECT_DOUBLE_EQ(parts[index + 1]->y(), parts[index]->y() + parts[index]->height() - 1)
                    << "each next part overlaps the one above by a unit";
            } else {
                EXPECT_DOUBLE_EQ(parts[index]->y() + parts[index]->height(), top + heightOf(episode))
                    << "the bottom part reaches the episode below";
            }
        }
    }
    manager->clear(true);
}

TEST_F(MapGraphicsTest, LeavingTheMapCancelsTheArrival) {
    const auto controller = make<MapPersonagesController>(layers);
    controller->initPersonages("Lobby");
    controller->moveToPoint("2", counting());
    controller->destroy();
    // This is what drops the pending arrival. After destroy alone the callback would still come.
    MapPersonagesController::cancelWalks();
    wait(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(MapGraphicsTest, ATriggerFiresLaterByItsRuleUnlessItIsRemoved) {
    const Callback<> action = counting();
    // The rule is read with the target on the left: 5 < level. Level 5 therefore does not fire the
    // trigger, and level 6 does.
    MapAnimationBehaviourController::addTrigger(
        "TriggerLevelComplete", Json::parse(R"({"isNew": true, "comparsionRule": "<", "targetLevelId": 5})"), action);
    const auto complete = [](int level) {
        context().one<MapBehaviourDispatcher>().dispatch(BehaviourEvent::NEW_LEVEL_COMPLETE,
                                                         Value::map({{"levelId", level}}));
    };
    complete(5);
    complete(6);
    // A match is only put in line during the dispatch, so nothing has been called until time is
    // stepped on.
    EXPECT_EQ(calls, 0);
    step(2);
    complete(7);
    // Level 7 matches as well, but the removal comes before the step and takes the waiting call
    // with it. The same callback object has to be passed as was added, since it identifies the
    // trigger.
    MapAnimationBehaviourController::removeTrigger("TriggerLevelComplete", action);
    step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(MapGraphicsTest, AComicEndsOnceWhetherPlayedSkippedOrLackingItsAnimation) {
    // Each run includes a second of waiting, so the checks after it see a comic that has had time
    // to start, or to give up.
    const auto show = [this] {
        const auto comic = make<EpisodeComix>();
        MobileRoot::instance().addChild(comic);
        comic->init(1, counting());
        wait(1);
    };
    show();
    EXPECT_TRUE(EpisodeComix::isOnScene());
    wait(7);
    EXPECT_EQ(calls, 1);

    show();
    // A tap elsewhere on the comic does not end it; the skip button does, and at once, without
    // further waiting.
    tap(Point{100, 100});
    EXPECT_EQ(calls, 1);
    tap("skipButton");
    EXPECT_EQ(calls, 2);

    // With an animation name that does not exist the comic is gone within the first second. The
    // long wait that follows covers the usual playing time, so that a late second callback would
    // be counted.
    Config::getAnimationConfig("EpisodeComix").set("animationName", "lacking");
    show();
    EXPECT_FALSE(EpisodeComix::isOnScene());
    wait(8);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace skyrowan
