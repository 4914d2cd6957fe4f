/*
 * Steps tweens by hand and checks where they leave their target. BezierTween reaches a Kite's x, y
 * and rotation by name, and flight() gives each tween a new kite at the origin, so positions can
 * be worked out on paper. TweenNumber runs on the shared main clock instead, so its test has to
 * advance that clock itself.
 */
#include "foundation/easing/BezierTween.h"
#include "foundation/easing/InterpolationUtil.h"
#include "foundation/easing/TweenNumber.h"

#include "engine/core/Property.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

/// Anything with a position and a turn.
class Kite : public Object {
public:
    const Property* findProperty(std::string_view name) const override {
        static constexpr Property PROPERTIES[] = {
            Property::of<&Kite::x>("x"),
            Property::of<&Kite::y>("y"),
            Property::of<&Kite::rotation>("rotation"),
        };
        return Property::find(PROPERTIES, name);
    }

    Point position() const { return {x, y}; }

    double x = 0;
    double y = 0;
    double rotation = 0;
};

class BezierTweenTest : public testing::Test {
protected:
    /// One second from the origin to (100, 0).
    Ref<BezierTween> flight(const Value& curve, Transition transition = {}) {
        kite = make<Kite>();
        const auto tween = make<BezierTween>(kite, 1, transition, curve);
        tween->moveTo(100, 0);
        return tween;
    }

    Ref<Kite> kite;
};

// A cubic's midpoint is (P0 + 3 P1 + 3 P2 + P3) / 8. With ends at (0, 0) and (100, 0), the
// expected 31.25 and 18.75 mean inner points that add up to (50, 50). An empty second number
// counts as 0 and a third one is dropped.
TEST_F(BezierTweenTest, OnePairIsACubicThatBendsToTheRightOfTheFlight) {
    for (const Value& curve : {Value("0.5, 0"), Value("0.5,,7"), Value::list({"0.5", 0})}) {
        const auto tween = flight(curve);
        EXPECT_EQ(tween->bezierString(), "0.5,0");
        tween->advanceTime(0.5);
        EXPECT_EQ(kite->position(), (Point{31.25, 18.75}));
        tween->advanceTime(0.5);
        EXPECT_EQ(kite->position(), (Point{100, 0}));
    }
}

TEST_F(BezierTweenTest, WithoutACurveOnlyTheOtherPropertiesMove) {
    for (const Value& curve : {Value(), Value("0.5"), Value("0.5,left"), Value(3)}) {
        const auto tween = flight(curve);
        tween->animate("rotation", 2).advanceTime(1);
        EXPECT_EQ(kite->position(), Point{});
        EXPECT_EQ(kite->rotation, 2);
    }
}

TEST_F(BezierTweenTest, ALongerCurveIsFollowedAtConstantSpeed) {
    const auto tween = flight("0,0,0,0,0.1,0.1");
    for (int tenth = 1; tenth <= 10; ++tenth) {
        tween->advanceTime(0.1);
        EXPECT_NEAR(kite->x, 10 * tenth, 1e-6);
    }
}

TEST_F(BezierTweenTest, APathPassesThroughItsPointsFromWhereTheTargetStandsAfterTheDelay) {
    const auto tween = flight("0,80");
    // The first second only uses up the delay, so the move to x -100 still counts as the start.
    // The way over (0, 80) is then symmetric, which puts that point at half time.
    tween->setCurveByPath(true).setUseAbsoluteCoords(true).setDelay(1).advanceTime(1);
    kite->x = -100;
    tween->advanceTime(0.5);
    EXPECT_LT(kite->position().distanceTo({0, 80}), 1.5);
    tween->advanceTime(0.5);
    EXPECT_EQ(kite->position(), (Point{100, 0}));
}

// The transition is already past 1 at 0.6. A cubic can be evaluated beyond its end, but the
// polyline of a longer curve ignores such a step, so the new kite still stands at 0.
TEST_F(BezierTweenTest, AnOvershootExtendsACubicButHoldsOnAPolyline) {
    flight("0.3,0.3,0.7,0.7", "easeOutBack")->advanceTime(0.6);
    EXPECT_GT(kite->x, 105);
    flight("0.3,0.3,0.5,0.5,0.7,0.7", "easeOutBack")->advanceTime(0.6);
    EXPECT_EQ(kite->x, 0);
}

TEST_F(BezierTweenTest, TurnsWithTheFlightFromItsSecondStepAndForgetsAllOnReset) {
    const auto tween = flight("0.5,0.5");
    kite->rotation = 1;
    // The first step leaves the rotation alone; the second adds its turn to the angle the kite
    // started with, hence 1 + PI.
    tween->setTrackRotation(true).advanceTime(0.5);
    EXPECT_EQ(kite->rotation, 1);
    tween->advanceTime(0.5);
    EXPECT_DOUBLE_EQ(kite->rotation, 1 + PI);

    kite->rotation = 0;
    tween->reset(kite, 1).setBezier("0.5,0.5").animate("y", 50).advanceTime(0.5);
    tween->advanceTime(0.5);
    EXPECT_EQ(kite->position(), (Point{100, 50}));
    EXPECT_DOUBLE_EQ(kite->rotation, -PI / 2);
}

TEST(InterpolationUtilTest, TheChainIsSmoothAtItsJointsAndStraightAtItsEnds) {
    const std::vector<Point> anchors{{0, 0}, {10, 40}, {50, -20}, {60, 5}, {30, 90}};
    const auto points = InterpolationUtil::getSplinesPoints(anchors);
    ASSERT_EQ(points.size(), 13u);
    // Second difference of the control points. Zero at a joint means that both sides share a
    // tangent, equal values just before and after it mean equal second derivatives, and zero
    // beside an end means no bend there. Five anchors give 4 * 3 + 1 = 13 points, so joint 6 is
    // anchor 2.
    const auto bendAround = [&](int i) { return points[i - 1] - points[i] * 2 + points[i + 1]; };
    for (const int joint : {3, 6, 9}) {
        EXPECT_EQ(points[joint], anchors[joint / 3]);
        EXPECT_LT(bendAround(joint).length(), 1e-9);
        EXPECT_LT(bendAround(joint - 1).distanceTo(bendAround(joint + 1)), 1e-9);
    }
    EXPECT_LT(bendAround(1).length() + bendAround(11).length(), 1e-9);
    EXPECT_EQ(InterpolationUtil::getSplinesPoints({{1, 2}, {3, 4}}).size(), 2u);
    EXPECT_TRUE(InterpolationUtil::getSplinesPoints({{1, 2}}).empty());
}

TEST(TweenNumberTest, TellsEachValueAndThenCompletes) {
    const struct {
        double from;
        double to;
        double duration;
        const char* expected;
    } cases[] = {
        {NOT_A_NUMBER, 8, 1, "|4 |8 8 done"},
        {5, 5, 1, "||5 done"},
        {5, 6, 0, "6 done||"},
        {5, 5, 0, "done||"},
    };
    // The bars mark half seconds. A start that is not a number counts as 0, so the way to 8 is at
    // 4 after one half, and the final value is told once more before "done". Equal ends skip the
    // steps between, and a zero duration finishes inside the call, before the first bar.
    for (const auto& [from, to, duration, expected] : cases) {
        std::string log;
        const auto onUpdate = callback([&](double value) { log += numberToString(value) + " "; });
        const ClockId id = TweenNumber::tween(from, to, duration, onUpdate, callback([&] { log += "done"; }));
        EXPECT_EQ(Clock::main().containsId(id), duration > 0);
        for (int half = 0; half < 2; ++half) {
            log += "|";
            // Two halves complete a tween of one second, so none is left holding a reference to
            // this round's log.
            Clock::main().advanceTime(0.5);
        }
        EXPECT_EQ(log, expected);
    }
    EXPECT_EQ(TweenNumber::tween(0, 1, 1, nullptr), -1);
}

} // namespace
} // namespace skyrowan
