/*
 * Checks how a flight's settings are completed, how one of their four cases is chosen, and what
 * the flying view goes through until it leaves the stage. Settings are parsed from JSON, handed to
 * the helper with an end point, and the result is read from the tween or from the view after some
 * time on the harness clock. Arrivals are counted in the fixture, so a completion that comes twice
 * or not at all shows up as a wrong number.
 */
#include "engine/display/Quad.h"
#include "engine/time/Tween.h"
#include "game/field/effects/actions/FlyingObjectConfig.h"
#include "game/field/match/FlyAnimationHelper.h"
#include "game/level/screen/FlyingObject.h"
#include "game/ui/views/ViewFixture.h"

namespace skyrowan {
namespace {

class FlightsTest : public ViewFixture {
protected:
    // The member initialisers below run before this body, so `flyer` already exists here.
    FlightsTest() { root().addChild(flyer); }

    static Ref<FlyingObjectConfig> configOf(std::string_view json) {
        return make<FlyingObjectConfig>(Json::parse(json));
    }

    Ref<Quad> flyer = make<Quad>(10, 10);
    int arrivals = 0;
    Callback<> onArrival = callback([this] { ++arrivals; });
};

TEST_F(FlightsTest, OneCaseIsMirroredForTheOthers) {
    const auto config = configOf(R"({"topLeft": {"curve": [0.1, 0.9, 0.5]}})");
    EXPECT_EQ(config->leftToRight->curve(), (std::vector{0.1, 0.9, 0.5}));
    // Each mirrored value equals one minus the given value: 0.1 becomes 0.9, 0.9 becomes 0.1, and
    // 0.5 stays.
    EXPECT_EQ(config->rightToLeft->curve(), (std::vector{0.9, 0.1, 0.5}));
    EXPECT_EQ(config->leftToLeft, config->leftToRight);
    EXPECT_EQ(config->rightToRight, config->rightToLeft);
}

TEST_F(FlightsTest, TheDirectionAndTheLengthChooseTheCase) {
    const auto config = configOf(R"({"leftToRight": {"duration": 1}, "rightToLeft": {"duration": 2},
                                     "leftToLeft": {"duration": 3}, "rightToRight": {"duration": 4}})");
    // The durations serve as labels for the cases. A distance of 301 in either direction takes a
    // crossing case, while exactly 300 still counts as short and takes a same-side one.
    for (const auto& [endX, seconds] : {std::pair{301.0, 1}, {-301, 2}, {0, 3}, {300, 4}}) {
        EXPECT_EQ(FlyAnimationHelper::startFly(flyer, Point{endX, 9}, config)->totalTime(), seconds) << endX;
    }
}

TEST_F(FlightsTest, ACaseWithoutACurveFliesStraightAndSwellsHalfWay) {
    FlyAnimationHelper::startFly(flyer, Point{400, 200},
                                 configOf(R"({"leftToRight": {"duration": 1}, "flyingScale": 1.5})"), onArrival);
    wait(0.5);
    EXPECT_NEAR(flyer->x(), 200, 1);
    EXPECT_NEAR(flyer->y(), 100, 1);
    EXPECT_NEAR(flyer->scale(), 1.5, 0.01);
    wait(0.6);
    EXPECT_DOUBLE_EQ(flyer->scale(), 1);
    EXPECT_FALSE(flyer->parent());

    // Without an end point there is no tween to return, but the callback still runs at once: one
    // arrival from the flight above and one from here make two.
    EXPECT_FALSE(FlyAnimationHelper::startFly(flyer, std::nullopt, nullptr, onArrival));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(FlightsTest, AFlyingObjectFadesInAndOutInATimeThatFollowsItsPath) {
    const auto flight = make<FlyingObject>(flyer);
    flight->setEndPoint(300, 0);
    flight->startFly(true, callback([this] { ++arrivals; }));
    EXPECT_EQ(flyer->alpha(), 0);
    wait(0.3);
    EXPECT_EQ(flyer->alpha(), 1);
    // At 0.9 s the view is still on the stage and by 1.1 s it has gone, so a path of 300 takes
    // about a second.
    wait(0.6);
    EXPECT_TRUE(flyer->parent());
    wait(0.2);
    EXPECT_NEAR(flyer->x(), 300, 1e-6);
    EXPECT_FALSE(flyer->parent());
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace skyrowan
