#include "game/field/PlayedField.h"

namespace skyrowan {
namespace {

class Fall : public PlayedField {
protected:
    /// The steps of 1/60 s from the start of the ball's fall to its landing.
    int framesOfTheFall(const Ref<BallMobile>& ball) {
        EXPECT_TRUE(await("the fall's start", [&] { return ball->isMoved(); }));
        int frames = 0;
        for (; ball->isMoved() && frames < 120; ++frames) {
            step();
        }
        return frames;
    }
};

// A fall of n cells steps from cell to cell, each step taking ballSpeed / (1 + n × multiplyMoveValue), and the next
// step goes on within the frame that the one before ends in: four cells take 4 × 0.0714 s, which ends in the 18th
// frame, not in the 20th that a frame's wait before each step would make of it.
TEST_F(Fall, AFallOfNCellsTakesNStepsOfItsShortenedTimeAndNoFrameMore) {
    const struct {
        int cells;
        int frames;
    } cases[] = {
        // 3 × 0.1 / 1.3 = 0.2308 s, against 3 × 5 frames.
        {3, 14},
        // 0.2857 s, against 4 × 5 frames.
        {4, 18},
        // 0.4444 s, against 8 × 4 frames.
        {8, 27},
    };
    for (const auto& [cells, frames] : cases) {
        Rows rows{"1"};
        rows.insert(rows.end(), cells, "e");
        build(levelOf(rows));
        // The ball takes its landing cell in the grid as it sets off.
        const Ref<BallMobile> ball = field->balls[{0, 0}];
        ASSERT_TRUE(ball) << cells;
        const double top = ball->y();
        EXPECT_EQ(framesOfTheFall(ball), frames) << cells << " cells";
        EXPECT_EQ(ball->y(), cell(0, 0).y()) << "the ball stands on its cell";
        EXPECT_NEAR(ball->y() - top, cells * CELL, 1e-9);
        ASSERT_TRUE(awaitTurn());
        leave();
    }
}

// The fall goes on by its own time: a ball whose view is stopped in its first step still lands when the steps' time is
// up, and the steps after it take the view to the cell.
TEST_F(Fall, AFallLandsInItsTimeWhateverTheBallsViewDoes) {
    Rows rows{"1"};
    rows.insert(rows.end(), 4, "e");
    build(levelOf(rows));
    const Ref<BallMobile> ball = field->balls[{0, 0}];
    ASSERT_TRUE(ball);
    ASSERT_TRUE(await("the fall's start", [&] { return ball->isMoved(); }));
    field->animationClock().removeTweens(ball);
    int frames = 0;
    for (; ball->isMoved() && frames < 120; ++frames) {
        step();
    }
    EXPECT_EQ(frames, 18) << "as a fall of four cells whose view moves";
    EXPECT_EQ(ball->y(), cell(0, 0).y());
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ((field->balls[{0, 0}]), ball);
    leave();
}

// A ball on a portal's entrance leaves by it even from the bottom row; as its fall says, its view shows one cell above
// the exit, fades in there and comes down the exit's column to its landing cell.
TEST_F(Fall, ABallOutOfAPortalShowsAboveTheExitAndComesDownFromThere) {
    build(levelOf({"e e e,z", "e e e", "1,Z e e"}));
    ASSERT_TRUE(cell(0, 0).teleportIn());
    const Ref<BallMobile> ball = field->balls[{2, 0}];
    ASSERT_TRUE(ball) << "it takes its landing cell below the exit as it sets off";
    ASSERT_TRUE(await("the fall's start", [&] { return ball->isMoved(); }));
    EXPECT_EQ(ball->x(), cell(2, 2).x());
    EXPECT_GE(ball->y(), cell(2, 2).y() - CELL);
    EXPECT_LT(ball->y(), cell(2, 2).y());
    EXPECT_LT(ball->sprite()->alpha(), 1) << "fading in";
    for (int frames = 0; ball->isMoved() && frames < 120; ++frames) {
        step();
    }
    EXPECT_EQ(ball->y(), cell(2, 0).y());
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(ball->sprite()->alpha(), 1);
    leave();
}

} // namespace
} // namespace skyrowan
