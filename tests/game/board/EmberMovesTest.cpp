#include "game/board/EmberMoves.h"

#include <gmock/gmock.h>

#include <vector>

namespace skyrowan {
namespace {

/// The spent moves, from 1, at which an ember of the strength arrives, over that many moves, with `live` of it
/// standing all along: each move asks for an arrival, and then the plain embers take their step.
std::vector<int> arrivalsOver(int moves, int strength, EmberMoves::Arrivals arrivals, int live = 0) {
    std::vector<int> arrived;
    EmberMoves::Arrivals plain = arrivals;
    for (int move = 1; move <= moves; ++move) {
        if (EmberMoves::arrives(strength == 1 ? plain : arrivals, strength, live, true, false)) {
            arrived.push_back(move);
        }
        EmberMoves::stepTaken(plain);
    }
    return arrived;
}

TEST(EmberMovesTest, AnEmberJumpsAtTheStepAfterItsIntervalAndThenOnceEachInterval) {
    std::vector<int> jumps;
    int left = 2;
    for (int step = 1; step <= 7; ++step) {
        if (EmberMoves::jumpsNow(2, left)) {
            jumps.push_back(step);
        }
    }
    EXPECT_EQ(jumps, (std::vector<int>{3, 5, 7}));
    // A level without the setting keeps its embers where they are, and counts nothing.
    int still = 0;
    EXPECT_FALSE(EmberMoves::jumpsNow(0, still));
    EXPECT_EQ(still, 0);
}

TEST(EmberMovesTest, EachStrengthArrivesInItsRhythmWhileFewerThanItsMostStand) {
    EXPECT_EQ(arrivalsOver(10, 1, {3, 2}), (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(arrivalsOver(10, 2, {3, 2}), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(arrivalsOver(3, 3, {1, 2}), (std::vector<int>{1, 2, 3}));
    // At its most none arrives, and none of a strength without settings.
    EXPECT_TRUE(arrivalsOver(10, 2, {3, 2}, 2).empty());
    EXPECT_TRUE(arrivalsOver(10, 1, {}).empty());
}

TEST(EmberMovesTest, NoneArrivesAfterAMoveThatWasNotSpentOrOnceTheBossThrowsThem) {
    EmberMoves::Arrivals arrivals{1, 5};
    EXPECT_FALSE(EmberMoves::arrives(arrivals, 2, 0, false, false));
    EXPECT_EQ(arrivals.counter, 1);
    EXPECT_FALSE(EmberMoves::arrives(arrivals, 2, 0, true, true));
    // The counter ran out all the same, and the next spent move brings one.
    EXPECT_TRUE(EmberMoves::arrives(arrivals, 2, 0, true, false));
}

} // namespace
} // namespace skyrowan
