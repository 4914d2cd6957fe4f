/*
 * Sends game events over the bus to a field of chips and measures, after set stretches of game
 * time, how far the field and its chips have moved or swollen. Entries of the shared animation
 * config are replaced before the field or effect that uses them is built. The later tests build
 * garlands, booster effects and the praise splash directly and drive them by their own methods.
 * Time passes only by step(), counted in frames, and wait(), counted in seconds, so an expectation
 * belongs to the exact moment reached by the calls before it.
 */
#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "game/board/TurnState.h"
#include "game/field/chips/SpecialsField.h"
#include "game/field/effects/GameActionAnimation.h"
#include "game/field/effects/LightAnimation.h"
#include "game/field/effects/SimpleLight.h"
#include "game/field/effects/SplashAnimation.h"
#include "game/field/effects/boosters/BoosterAnimationKinds.h"
#include "game/field/effects/reactions/BlowWaveAnimation.h"
#include "game/field/effects/reactions/ReactionConfigs.h"
#include "game/field/match/GameActionEvent.h"

namespace skyrowan {
namespace {

class FieldReactionsTest : public SpecialsField {
protected:
    // Loads the group animations that the game ships, so the pushes of 10 and the swell of 1.5
    // expected below rest on that file; retuning it means retuning these numbers.
    FieldReactionsTest() {
        configure(Config::ANIMATION_CONFIG,
                  contentsOf(host().files().resolve("configs/android/gameConfigs/groupAnimationsConfig.json")));
    }

    static void act(EventName name, Value data = Value::map()) { context().bus().dispatch(name, std::move(data)); }
    // Replaces one whole entry of the config that all effects share, so keys left out of the new
    // text are gone and not inherited from the shipped entry.
    static void replaceEntry(std::string_view name, std::string_view json) {
        Config::instance().getConfigById(Config::ANIMATION_CONFIG).set(name, Json::parse(json));
    }

    // The chip's scale as a multiple of its own resting scale, so 1 means at rest whatever size
    // the field gives its chips.
    double swellOf(int x, int y) const { return ball(x, y)->sprite()->scale() / ball(x, y)->originScale(); }
    // The sprite's distance from the place its chip holds on the field; a zero point means that no
    // push is left over.
    Point offsetOf(int x, int y) const {
        return Point{ball(x, y)->sprite()->x(), ball(x, y)->sprite()->y()} - *ball(x, y)->posSprite();
    }
};

TEST_F(FieldReactionsTest, ThreeLinesShakeTheFieldUntilTheWaveOfAllGoalsTakesOver) {
    startWith({});
    // Two lines at once are below the threshold, three reach it.
    act(GameActionEvent::AUTOMATCH, Value::map({{"combinationsCount", 2}}));
    EXPECT_EQ(field->scaleX(), 1);
    act(GameActionEvent::AUTOMATCH, Value::map({{"combinationsCount", 3}}));
    step(4);
    EXPECT_GT(Point(field->x(), field->y()).length(), 1);

    act(GameActionEvent::ALL_TASKS_COMPLETE);
    // The booster asks for a shake while the wave runs. The field must still stand at zero
    // afterwards, so the wave both ends the shake under way and keeps a new one from starting.
    act(GameActionEvent::BOOSTER);
    wait(0.125);
    EXPECT_NEAR(Point(field->x(), field->y()).length(), 0, 1e-9);
    EXPECT_EQ(field->scaleX(), 1);
    // The wave crosses the field from corner (0, 8) to corner (8, 0). The first is near its peak
    // after 0.125 s while the other has not begun; 1.6 s later the first is at rest and the other
    // near its peak.
    EXPECT_NEAR(swellOf(0, 8), 1.5, 0.05);
    EXPECT_NEAR(swellOf(8, 0), 1, 1e-9);
    wait(1.6);
    EXPECT_NEAR(swellOf(0, 8), 1, 1e-9);
    EXPECT_NEAR(swellOf(8, 0), 1.5, 0.1);
}

TEST_F(FieldReactionsTest, ABoosterShakesTheFieldWhichComesBackToRest) {
    startWith({});
    act(GameActionEvent::BOOSTER);
    step(4);
    EXPECT_GT(Point(field->x(), field->y()).length(), 1);
    wait(1);
    EXPECT_NEAR(Point(field->x(), field->y()).length(), 0, 1e-9);
    EXPECT_NEAR(field->scaleX(), 1, 1e-9);
}

TEST_F(FieldReactionsTest, AShakeAskedForBeforeTheFieldHasItsPlaceLeavesItWhereItIsPut) {
    startWith({});
    // A field is built before the level's layout takes it, and building may already blast a chip.
    const Ref<DisplayObjectContainer> screen = field->parent();
    field->removeFromParent();
    // The shake is requested while the field has no parent. Had it remembered the position of that
    // moment, its end would pull the field away from the (100, 50) set below.
    act(GameActionEvent::BOOSTER);
    screen->addChild(field);
    field->moveTo(100, 50);
    field->setScale(0.75);
    const Point placed(field->x(), field->y());
    wait(1);
    // Compared exactly, because even a tiny remainder of a shake would mean that it had touched
    // the placed field.
    EXPECT_EQ(Point(field->x(), field->y()), placed);
    EXPECT_EQ(field->scaleX(), 0.75);
}

TEST_F(FieldReactionsTest, ABlowWavePushesOutwardsAndAWaveOverItStillBringsChipsHome) {
    startWith({});
    act(GameActionEvent::BLOW_COMBINATION, Value::map({{"chips", GameActionEvent::Lines{{ball(4, 4)->record()}}}}));
    wait(0.3);
    // Rows grow upwards while screen y grows downwards, so the chip one column right of and one
    // row above the blast at (4, 4) moves by (10, -10).
    EXPECT_LT(offsetOf(5, 5).distanceTo({10, -10}), 0.5);
    EXPECT_LT(offsetOf(2, 4).distanceTo({-10, 0}), 0.5);
    // Three cells from the blast lies outside the two rings that this event pushes, so the chip
    // must not move at all.
    EXPECT_EQ(offsetOf(1, 4), Point());
    // Starts the second wave while chips may still be off their places. They must return to their
    // cells, not to wherever the second wave found them.
    act(GameActionEvent::ALL_TASKS_COMPLETE);
    wait(2);
    EXPECT_LT(offsetOf(5, 5).length(), 1e-9);
    EXPECT_NEAR(swellOf(5, 5), 1, 1e-9);
}

TEST_F(FieldReactionsTest, AChipThatACascadeMakesPushesItsNeighboursOutFromItsRecordsCell) {
    startWith({});
    // Only a record is made here, with no chip of that type put on the field, so the centre of the
    // push has to come from the event.
    const Chip made{.position = {4, 4}, .type = std::string(ChipTypes::WRAPPED)};
    // One that a swap makes has no reaction of its own.
    GameActionEvent bySwap = GameActionEvent::createComboChipEvent(made, true);
    context().bus().dispatchEvent(bySwap);
    wait(0.3);
    EXPECT_EQ(offsetOf(5, 5), Point());
    GameActionEvent byCascade = GameActionEvent::createComboChipEvent(made, false);
    context().bus().dispatchEvent(byCascade);
    wait(0.3);
    EXPECT_LT(offsetOf(5, 5).distanceTo({10, -10}), 0.5);
    EXPECT_LT(offsetOf(3, 4).distanceTo({-10, 0}), 0.5);
    // This event pushes a single ring: the neighbour at (3, 4) moves, the chip two cells away does
    // not.
    EXPECT_EQ(offsetOf(2, 4), Point());
}

TEST(BlowWaveRingsTest, TakesEachCellOnceFromTheFirstTargetThatReachesIt) {
    // Two full rings around one cell are 3x3 - 1 = 8 and 5x5 - 3x3 = 16 cells. In the corner, one
    // ring keeps just the 3 cells that lie on the 9x9 field.
    EXPECT_EQ(BlowWaveAnimation::ringsAround({{4, 4}}, 2, 9).size(), 8u + 16u);
    EXPECT_EQ(BlowWaveAnimation::ringsAround({{0, 0}}, 1, 9).size(), 3u);
    const auto ring = BlowWaveAnimation::ringsAround({{3, 4}, {4, 4}, {5, 4}}, 1, 9);
    // The block around three targets in a row is 5x3 = 15 cells; less the targets themselves, 12
    // remain, without duplicates where the rings overlap.
    ASSERT_EQ(ring.size(), 12u);
    // Cell (4, 3) touches all three targets, and the first in the list, (3, 4), decides its
    // direction: (4 - 3, 3 - 4) = (1, -1). Reordering the targets would change the push.
    EXPECT_EQ(std::ranges::find(ring, GridPoint{4, 3}, &GroupAnimationObject::position)->moveFactor,
              (GridPoint{1, -1}));
    // An unknown animation type fails when the config is built, not later when the animation is
    // due.
    EXPECT_ANY_THROW(make<GroupAnimationsManagerConfig>(Json::parse(R"({"animations": [{"type": "spin"}]})")));
}

TEST_F(FieldReactionsTest, IdleChipsStirOnlyWhileTheFieldWaits) {
    replaceEntry("ballsIdlePeriodicAnimations", R"({"BallMobile::SIMPLE": {"animationType": "tween",
        "configName": "chipWiggle", "delay": 0.5, "count": 3, "isTargetReset": true}})");
    startWith({});
    const auto stirring = [this] {
        // A stirring chip is recognised by its horizontal scale, which the wiggle changes and
        // which must return to the resting value between two stirs.
        return countBalls(
            [](const BallMobile* one) { return std::abs(one->sprite()->scaleX() - one->originScale()) > 1e-9; });
    };
    EXPECT_TRUE(waitUntil([&] { return stirring() == 3; }, 1));
    EXPECT_TRUE(waitUntil([&] { return stirring() == 0; }, 1));
    EXPECT_TRUE(waitUntil([&] { return stirring() == 3; }, 1));
    TurnState::ofLevel().setState(GameStates::IDLE);
    // One second is twice the configured delay, so a stir that was still allowed would have shown
    // itself.
    EXPECT_FALSE(waitUntil([&] { return stirring() > 0; }, 1));
}

// The game's random source decides the field's chips, so what only moves on the screen (a shake, the idle chips'
// stirs and their number, the side a flight bows to) must draw from the other: otherwise how a level looks would
// change the chips that it meets.
TEST_F(FieldReactionsTest, ShakesIdlesAndFlightsDrawOnlyFromTheSourceOfWhatIsShown) {
    replaceEntry("ballsIdlePeriodicAnimations", R"({"BallMobile::SIMPLE": {"animationType": "tween",
        "configName": "chipWiggle", "delay": 0.5, "count": 3, "countVariance": 2, "isTargetReset": true}})");
    startWith({});
    // Both counters are read after the field is built, so draws made while filling it do not
    // count.
    const std::uint64_t rules = Chance::draws();
    const std::uint64_t shown = ShowChance::draws();
    act(GameActionEvent::BOOSTER);
    wait(0.5);
    const std::uint64_t afterShake = ShowChance::draws();
    EXPECT_GT(afterShake, shown);
    wait(1.5);
    const std::uint64_t afterIdles = ShowChance::draws();
    EXPECT_GT(afterIdles, afterShake) << "the idles chose their chips";
    bool landed = false;
    field->actionFly(make<Sprite>(), callback([&landed](DisplayObject*) { landed = true; }), {0, 0}, {100, 100}, 0.2);
    wait(0.5);
    EXPECT_TRUE(landed);
    EXPECT_GT(ShowChance::draws(), afterIdles);
    // Compared once at the end, so this covers the shake, the idle stirs and the flight together.
    EXPECT_EQ(Chance::draws(), rules);
}

TEST_F(FieldReactionsTest, GarlandsRunThroughTheirPhases) {
    replaceEntry("Lamps", R"({"phases": [{"type": "doubleSnake", "speed": 10, "duration": 0.2},
        {"type": "snake", "speed": 10, "duration": 0.2}, {"type": "chess", "speed": 10, "duration": 0.2}]})");
    LightAnimation::Loop lights;
    for (int count = 0; count < 12; ++count) {
        lights.push_back(make<SimpleLight>(nullptr));
    }
    const auto garland = make<LightAnimation>();
    garland->addLoop(lights);
    garland->show("Lamps");
    step();
    // Each round waits 0.11 and 0.08 s, nearly one phase of 0.2 s, so the four readings fall into
    // the three phases in turn and then into the first again.
    for (const char* expected : {"**....**...*", "******......", ".*.*.*.*.*.*", "**....**...*"}) {
        wait(0.11);
        std::string picture;
        for (const auto& light : lights) {
            picture += light->turn() ? '*' : '.';
        }
        EXPECT_EQ(picture, expected);
        wait(0.08);
    }
}

TEST_F(FieldReactionsTest, ABoostersFixedPartStaysBehindAndALollipopRemovesItself) {
    replaceEntry("BoosterLineDestroyerHorizontalAnimation", R"({"parts": [
        {"partType": "image", "partName": "base", "textureName": "forDrop", "scale": 1.5, "fixed": true},
        {"partType": "particles", "pexName": "absent", "textureName": "ball1"}]})");
    startWith({});
    const auto roller = make<BoosterLineDestroyerHorizontalAnimation>();
    roller->initialize();
    // The first setX gives the starting place and the second moves the roller by 300. The fixed
    // part moves by -300 inside it and so stays put on the screen.
    roller->setX(100);
    roller->setX(400);
    // The particles part names a definition that does not exist; it adds no child and does not
    // stop the base from being built.
    ASSERT_EQ(roller->numChildren(), 1);
    EXPECT_EQ(roller->getChildByName("base")->x(), -300);
    // The configured scale of 1.5 arrives halved.
    EXPECT_EQ(roller->getChildByName("base")->scale(), 0.75);

    replaceEntry("LolipopAnimation", R"({"duration": 0.5})");
    const auto lollipop = make<LolipopAnimation>();
    int ends = 0;
    field->layerForeground->addChild(lollipop);
    lollipop->initialize();
    lollipop->setOnComplete(callback([&] { ++ends; }));
    lollipop->play();
    wait(0.45);
    EXPECT_EQ(ends, 0);
    wait(0.1);
    // The end is told once, and by then the lollipop has left its layer without help from its
    // owner.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(lollipop->parent());
}

TEST_F(FieldReactionsTest, ThePraiseShowsOnceForEachRequest) {
    usePackaged(Config::POSITION_CONFIG, "layoutConfig");
    const auto splash = make<SplashAnimation>();
    root().addChild(splash);
    for (const int index : {0, 9}) {
        splash->playCombo(index);
        EXPECT_TRUE(waitUntil([&] { return splash->visible(); }, 1));
        EXPECT_TRUE(waitUntil([&] { return !splash->visible(); }, 2));
    }
    // After the win a request is dropped, not kept for later.
    context().bus().dispatch(GameEvents::GAME_WIN);
    splash->playCombo(0);
    EXPECT_FALSE(waitUntil([&] { return splash->visible(); }, 1));
}

TEST_F(FieldReactionsTest, APraiseThatCannotBeBuiltIsNotMadeAgainAndAgain) {
    usePackaged(Config::POSITION_CONFIG, "layoutConfig");
    Config::getAnimationConfig("SplashAnimation").set("skeletonName", "broken");
    // The skeleton's bones are a number where a list is needed, so building it fails.
    DisplayManager::addObject("broken", Json::parse(R"({"bones": 7})"));
    const auto splash = make<SplashAnimation>();
    splash->playCombo(0);
    wait(1);
    // Counted after the first failure, so what that attempt leaves behind belongs to the baseline
    // and only growth from the second request would show.
    const std::size_t objects = Counted::liveCount();
    splash->playCombo(1);
    wait(1);
    EXPECT_FALSE(splash->visible());
    EXPECT_LE(Counted::liveCount(), objects);
    faults().take();
}

} // namespace

} // namespace skyrowan
