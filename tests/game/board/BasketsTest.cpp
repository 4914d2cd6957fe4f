#include "game/board/Baskets.h"

#include <gmock/gmock.h>

#include <vector>

namespace skyrowan {
namespace {

using Idle = Baskets::Idle;

TEST(BasketsTest, ABasketFillsAStateAtATimeAndAnEmptyOneEmptiesNoFurther) {
    EXPECT_EQ(Baskets::next(Baskets::EMPTY, true), 2);
    EXPECT_EQ(Baskets::next(3, true), Baskets::FULL);
    EXPECT_EQ(Baskets::next(3, false), 2);
    EXPECT_EQ(Baskets::next(Baskets::EMPTY, false), std::nullopt);
}

TEST(BasketsTest, IdleMovesShakeABasketAndThenEmptyIt) {
    struct Case {
        int interval;
        std::vector<Idle> moves;
    };
    const Case cases[] = {
        {2, {Idle::NOTHING, Idle::SHAKE, Idle::EMPTY, Idle::EMPTY}},
        {1, {Idle::SHAKE, Idle::EMPTY}},
        // A level without the setting never shakes nor empties its baskets.
        {0, {Idle::NOTHING, Idle::NOTHING, Idle::NOTHING}},
    };
    for (const Case& each : cases) {
        Baskets::IdleMoves moves(each.interval);
        std::vector<Idle> seen;
        for (std::size_t move = 0; move < each.moves.size(); ++move) {
            seen.push_back(Baskets::countIdle(moves));
        }
        EXPECT_EQ(seen, each.moves) << "every " << each.interval;
    }
}

} // namespace
} // namespace skyrowan
