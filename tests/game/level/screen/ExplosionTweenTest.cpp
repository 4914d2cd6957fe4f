/*
 * Checks the path, timing and end state of a thrown view, and the skin and variant that a level
 * target takes from its episode. The arc is tested as a bare list of points. The flight runs on
 * the harness clock with a view on the stage, since the points are passed frame by frame. The
 * fixture writes the animation settings before each test body, and the expected scales and variant
 * follow from those numbers.
 */
#include "game/level/screen/ExplosionTween.h"
#include "engine/core/Json.h"
#include "engine/display/Sprite.h"
#include "foundation/config/Config.h"
#include "game/level/personages/LevelTargetAnimationMobile.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

using testing::ElementsAre;

// Republishes `parabola` so that the tests can call it directly, without a running flight.
class Flight : public ExplosionTween {
public:
    using ExplosionTween::parabola;
};

class ExplosionTweenTest : public HarnessTest {
protected:
    ExplosionTweenTest() : HarnessTest({.boot = Boot::Stage}) {
        Config::instance().family(Config::ANIMATION_CONFIG).setData(Json::parse(R"({
            "NapalmTween": {"flyScale": 1.5, "endScale": 0.5, "height": 0.35},
            "BaseGamePersonage": {}, "LevelTargetAnimationMobile": {"variantsCount": 1}})"));
    }
};

TEST_F(ExplosionTweenTest, TheArcPassesThroughBothEndsAndRisesToTheHigherOne) {
    const auto flight = make<Flight>(make<Sprite>());
    // The ten points start at the origin and stop one step short of the target: 200 / 10 gives
    // steps of 20, so the last is 50 + 9 * 20 = 230. The coordinates come out whole, 100.2 as 100.
    const auto straight = flight->parabola({100.2, 50}, {100.9, 250});
    ASSERT_EQ(straight.size(), 10U);
    EXPECT_EQ(straight[0], (Point{100, 50}));
    EXPECT_EQ(straight[9], (Point{100, 230}));
    EXPECT_EQ(flight->parabola({100, 250}, {100, 50})[1], (Point{100, 230})) << "upwards";

    // Without a field the apex lies level with the higher end, halfway across.
    const auto arc = flight->parabola({0, 100}, {100, 200});
    EXPECT_EQ(arc[0], (Point{0, 100}));
    EXPECT_EQ(arc[5], (Point{50, 100}));
    // The curve runs through both ends and (50, 100), which gives y = 100 + 0.02 * x * (x - 50).
    // At x = 20 that is 100 - 12 = 88, slightly above the higher end.
    EXPECT_EQ(arc[2], (Point{20, 88}));
    EXPECT_EQ(flight->parabola({100, 200}, {0, 100})[5], (Point{50, 100})) << "leftwards";
}

TEST_F(ExplosionTweenTest, AFlightOfLessThanASecondPassesItsPointsOnSuccessiveFrames) {
    const auto view = make<Sprite>();
    root().addChild(view);
    bool hasLanded = false;
    const auto flight = make<ExplosionTween>(view);
    flight->startFly({0, 0}, {300, 400}, 0.8, callback([&hasLanded] { hasLanded = true; }), true);
    EXPECT_DOUBLE_EQ(view->scaleX(), 1.5);
    wait(0.5);
    EXPECT_TRUE(hasLanded);
    EXPECT_EQ(view->x(), 300);
    // The end scale multiplies the flying scale: 1.5 * 0.5 = 0.75.
    EXPECT_DOUBLE_EQ(view->scaleY(), 0.75);
    EXPECT_FALSE(view->parent()) << "taken away as asked";
}

TEST_F(ExplosionTweenTest, TheLevelTargetWearsTheSkinOfItsEpisode) {
    const std::pair<int, const char*> episodes[] = {{1, "blue"}, {2, "wood"}, {3, "red"}, {4, "green"}, {8, "green"}};
    for (const auto& [episode, skin] : episodes) {
        context().flags().currentLevel = make<LevelInfo>(Json::parse(fmt::format(R"({{"id": 1, "e": {}}})", episode)));
        EXPECT_EQ(LevelTargetAnimationMobile::episodeSkin(), skin) << episode;
    }
    const auto target = make<LevelTargetAnimationMobile>();
    target->setEpisodeId(0);
    EXPECT_EQ(target->variant(), 1);
    // With `variantsCount` at 1, episodes 0 and 5 both end on variant 1.
    target->setEpisodeId(5);
    EXPECT_EQ(target->variant(), 1) << "one variant only";
}

} // namespace
} // namespace skyrowan
