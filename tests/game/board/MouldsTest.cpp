/*
 * Starts from one board on which a mould absorbs the ball above it, then breaks a single condition
 * at a time and expects no absorption. Each case gets a fresh Board, so no change carries over
 * into the next. Last comes the border at which a draw switches from one stripe direction to the
 * other.
 */
#include "game/board/Moulds.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>

namespace skyrowan {
namespace {

/// A mould of colour 2 in the middle of a board of three, and a ball of that colour above it.
struct Board {
    // The grids point at the chips inside this same object, so a copy of a Board would still refer
    // to the first one's chips.
    Board() {
        blockers.set(mould.position, &mould);
        balls.set(above.position, &above);
    }

    Chip mould{.position = {1, 1}, .colorId = 2, .type = std::string(ChipKinds::FORM)};
    Chip above{.position = {1, 2}, .colorId = 2, .type = std::string(ChipKinds::SIMPLE)};
    Grid<Chip*> balls{3};
    Grid<Chip*> blockers{3};
};

TEST(MouldsTest, AMouldTakesInABallOfItsColourFromAboveIt) {
    Board board;
    EXPECT_EQ(Moulds::absorbs(board.mould, board.balls, board.blockers), (GridPoint{1, 2}));
    const struct {
        const char* why;
        void (*change)(Board&);
    } cases[] = {
        {"a ball of another colour", [](Board& b) { b.above.colorId = 3; }},
        {"a ball that is blown", [](Board& b) { b.above.blowed = true; }},
        {"no ball",
         [](Board& b) {
             b.balls.set({1, 2}, nullptr);
         }},
        {"a ball under a blocker",
         [](Board& b) {
             b.blockers.set({1, 2}, &b.mould);
         }},
        {"a mould that is blown", [](Board& b) { b.mould.blowed = true; }},
        {"a mould that has left its cell",
         [](Board& b) {
             b.blockers.set({1, 1}, nullptr);
         }},
        {"a mould on the top row",
         [](Board& b) {
             // Rows run from 0 to 2, so nothing lies above this cell. The mould is also entered in
             // the blockers here, which keeps it on its own cell and leaves the edge as the reason
             // for the refusal.
             b.mould.position = {1, 2};
             b.blockers.set({1, 2}, &b.mould);
         }},
    };
    for (const auto& each : cases) {
        Board changed;
        each.change(changed);
        EXPECT_FALSE(Moulds::absorbs(changed.mould, changed.balls, changed.blockers)) << each.why;
    }
    EXPECT_EQ(Moulds::stripeOf(0.49), ChipKinds::COMB_4X_HORIZONTAL);
    EXPECT_EQ(Moulds::stripeOf(0.5), ChipKinds::COMB_4X_VERTICAL);
}

} // namespace
} // namespace skyrowan
