/*
 * Reads a FallTiming from small pieces of JSON and checks the step length, the fall length and the
 * start delay it works out from them.
 */
#include "game/board/FallTiming.h"
#include "engine/core/Json.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

// A fall of n cells takes n steps of ballSpeed / (1 + n × multiplyMoveValue); a fall of one cell is not hastened.
TEST(FallTimingTest, ALongFallTakesShorterStepsAndLastsItsStepsEndToEnd) {
    const FallTiming timing = FallTiming::read(Json::parse(R"({"ballSpeed": 0.1, "multiplyMoveValue": 0.1})"));
    const struct {
        std::size_t cells;
        double step;
        double seconds;
    } cases[] = {
        {1, 0.1, 0.1},
        {2, 0.1 / 1.2, 0.2 / 1.2},
        {4, 0.1 / 1.4, 0.4 / 1.4},
        {8, 0.1 / 1.8, 0.8 / 1.8},
    };
    for (const auto& [cells, step, seconds] : cases) {
        EXPECT_DOUBLE_EQ(timing.stepSeconds(cells), step) << cells;
        EXPECT_DOUBLE_EQ(timing.seconds(cells), seconds) << cells;
    }
    // The exact step is 0.1 / 1.4 = 0.071428…, so four take 0.2857 s against 4 × 0.0714 = 0.2856
    // s, and the tolerance covers that rounding.
    EXPECT_NEAR(timing.seconds(4), 4 * 0.0714, 1e-3);
}

TEST(FallTimingTest, AMissingOrZeroSettingKeepsItsDefaultAndTheColumnsFallsWaitInTurn) {
    const FallTiming none = FallTiming::read(Value());
    EXPECT_EQ(none.ballSpeed, FallTiming::DEFAULT_SPEED);
    EXPECT_EQ(none.multiplyMoveValue, FallTiming::DEFAULT_SPEED);
    EXPECT_EQ(none.startDelay(3), 0);

    // A zero speed counts as not set and falls back to the default, while the two other settings
    // are kept; three falls ahead then make a wait of 0.045 s.
    const FallTiming read =
        FallTiming::read(Json::parse(R"({"ballSpeed": 0, "multiplyMoveValue": 0.25, "delayMove": 0.015})"));
    EXPECT_EQ(read.ballSpeed, FallTiming::DEFAULT_SPEED);
    EXPECT_EQ(read.multiplyMoveValue, 0.25);
    EXPECT_DOUBLE_EQ(read.startDelay(0), 0);
    EXPECT_DOUBLE_EQ(read.startDelay(3), 3 * 0.015);
}

} // namespace
} // namespace skyrowan
