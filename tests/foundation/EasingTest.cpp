/*
 * Checks easing functions by value, whether they come from a name, from four numbers or from
 * segments in the animation configuration. What cannot be resolved falls back to the plain ratio,
 * so an output equal to its input is the sign of a failed lookup.
 */
#include "foundation/easing/CurvatoneEaseUtil.h"
#include "foundation/easing/TransitionsExtender.h"

#include "foundation/config/Config.h"
#include "support/TestConfigs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skyrowan {
namespace {

TEST(EasingTest, TweensFindPlainJoinedAndBezierNames) {
    // Joined names share the time evenly: at 0.75 the second easeOutQuart is half done, 0.5 +
    // 0.9375 / 2 = 0.96875. Unknown parts drop out, so easeInQuart alone gets the whole time and
    // gives 0.5^4 = 0.0625.
    const struct {
        const char* name;
        double ratio;
        double expected;
    } cases[] = {
        {"easeOutQuart", 0.5, 0.9375},
        {"easeOutInQuint", 0.75, 0.515625},
        {"easeOutCirc", 0.4, 0.8},
        {"easeInOutSine", 1.0 / 3, 0.25},
        {"easeInExpo", 0, 0.0009765625},
        {"easeOutExpo", 1, 0.9990234375},
        {"easeShaky", 0.5, 0.5 + 1.5 * std::sin(12.5)},
        {"easeShaky", 1, 1},
        {"easeInQuart+easeOutQuart", 0.25, 0.03125},
        {"easeInQuart + easeOutQuart", 0.75, 0.96875},
        {"easeIn+easeOutExpo", 1, 1},
        {"unheardOf++0.1,0.2,0.3+easeInQuart", 0.5, 0.0625},
        {"a,b,c,d+easeInQuart", 0.25, 0.25},
        {"0.25, 0.1, 0.25, 1, 9", 0.5, 0.8024033876},
        // At the parameter 0.5, with x1 clamped to 1 and y1 kept.
        {"1.5,1.5,1,0", 0.875, 0.6875},
        {"0.1,0.2,0.3", 0.3, 0.3},
        {"unheardOf", 0.3, 0.3},
        {"", 0.3, 0.3},
    };
    TransitionsExtender::registerDefaults();
    for (const auto& [name, ratio, expected] : cases) {
        EXPECT_NEAR(Transition(name)(ratio), expected, 1e-7) << name;
    }
}

TEST(EasingTest, ABezierCurveIsSolvedWhereItStandsUpright) {
    const Easing curve = TransitionsExtender::getTransition("1,0,0,1");
    for (const double ratio : {0.4999, 0.49999, 0.5, 0.50001, 0.5001}) {
        // This curve has x(t) = 0.5 + 4 (t - 0.5)^3, solved here for t. Its slope is zero at 0.5,
        // where dividing by the slope breaks down, and 0.0001 more in ratio already lifts the
        // result by about 0.044.
        const double t = 0.5 + std::cbrt((ratio - 0.5) / 4);
        EXPECT_NEAR(curve(ratio), t * t * (3 - 2 * t), 0.005) << ratio;
    }
}

TEST(EasingTest, AConfiguredEaseGivesEachSegmentASliceOfTheTime) {
    EXPECT_EQ(CurvatoneEaseUtil::getConfiguredEase("swoop")(0.25), 0.25);
    TestConfigs configs;
    configs.set(Config::ANIMATION_CONFIG, R"({"CurvatoneEase": {
        "swoop": [{"s": 0, "cp": 1, "e": 2}, {"s": 2, "cp": 0, "e": 1}],
        "empty": []
    }})");
    const Easing ease = CurvatoneEaseUtil::getConfiguredEase("swoop");
    // Each segment is a quadratic curve over s, cp and e. At 0.25 the first of two is half done: 0
    // / 4 + 1 / 2 + 2 / 4 = 1. At 0.75 the second gives 2 / 4 + 0 / 2 + 1 / 4 = 0.75.
    EXPECT_EQ(ease(0.25), 1);
    EXPECT_EQ(ease(0.75), 0.75);
    EXPECT_EQ(ease(1), 1);
    for (const char* name : {"", "empty", "unheardOf", CurvatoneEaseUtil::DEFAULT_EASE}) {
        EXPECT_EQ(CurvatoneEaseUtil::getConfiguredEase(name)(0.3), 0.3) << name;
    }
}

} // namespace
} // namespace skyrowan
