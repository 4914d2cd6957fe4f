#include "playtest/bench/Launches.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

TEST(LaunchesTest, QuartilesLieBetweenTheNearestMeasuresWhateverTheirOrder) {
    struct Case {
        std::vector<double> values;
        Quartiles expected;
    };
    const Case cases[] = {
        {{}, {0, 0, 0}},           {{2.5}, {2.5, 2.5, 2.5}},
        {{3, 1}, {1.5, 2, 2.5}},   {{4, 1, 3, 2, 5}, {2, 3, 4}},
        {{1, 1, 1, 9}, {1, 1, 3}}, {{10, 40, 20, 30}, {17.5, 25, 32.5}},
    };
    for (const Case& each : cases) {
        const Quartiles found = Quartiles::of(each.values);
        EXPECT_DOUBLE_EQ(found.lower, each.expected.lower);
        EXPECT_DOUBLE_EQ(found.median, each.expected.median);
        EXPECT_DOUBLE_EQ(found.upper, each.expected.upper);
    }
}

} // namespace
} // namespace skyrowan
