#include "playtest/bench/Launches.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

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

// What one launch leaves to the next (a warm cache, a busy core) must fall on every program of the pairs alike: over a
// cycle of turns each program comes first as often as any, and right before each other as often as after it.
TEST(LaunchesTest, PairsTakeEveryOrderOfTheirProgramsInTurn) {
    for (const std::size_t programs : {std::size_t{2}, std::size_t{3}}) {
        const int cycle = programs == 2 ? 2 : 6;
        std::set<std::vector<std::size_t>> orders;
        std::map<std::size_t, int> firsts;
        std::map<std::pair<std::size_t, std::size_t>, int> followings;
        for (int turn = 0; turn < cycle; ++turn) {
            const std::vector<std::size_t> order = turnOrder(programs, turn);
            ASSERT_EQ(order.size(), programs);
            orders.insert(order);
            ++firsts[order.front()];
            for (std::size_t place = 1; place < order.size(); ++place) {
                ++followings[{order[place - 1], order[place]}];
            }
            EXPECT_EQ(turnOrder(programs, turn + cycle), order) << "turn " << turn;
        }
        EXPECT_EQ(orders.size(), static_cast<std::size_t>(cycle)) << programs << " programs";
        for (std::size_t each = 0; each < programs; ++each) {
            EXPECT_EQ(firsts[each], cycle / static_cast<int>(programs)) << "program " << each;
            for (std::size_t other = 0; other < programs; ++other) {
                EXPECT_EQ(followings[std::make_pair(each, other)], followings[std::make_pair(other, each)])
                    << each << " and " << other;
            }
        }
    }
    // Without LÖVE the floor goes first at even turns.
    EXPECT_EQ(turnOrder(2, 0), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(turnOrder(2, 5), (std::vector<std::size_t>{1, 0}));
}

} // namespace
} // namespace skyrowan
