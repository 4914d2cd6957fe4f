/*
 * Feeds a frame pacer made-up moments and counts how many of them it lets draw. setRate() comes
 * first, then takeFrame() answers for one moment after another; no test sleeps, so the counts do
 * not depend on the machine's speed.
 */
#include "engine/host/FramePacer.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

using namespace std::chrono;

const auto SIXTIETH = nanoseconds(1s) / 60;

/// Frames drawn in ten seconds by a loop that wakes every `wake`, from `first` on, and always has something new.
int framesInTenSeconds(double rate, nanoseconds wake, nanoseconds first = {}) {
    FramePacer pacer;
    pacer.setRate(rate);
    const FramePacer::Moment start = steady_clock::now();
    int frames = 0;
    // Whole wakes in ten seconds: 600 at a sixtieth, 10'000 at 1 ms.
    for (std::int64_t wakes = 0; wakes < 10s / wake; ++wakes) {
        frames += pacer.takeFrame(start + first + wakes * wake);
    }
    return frames;
}

TEST(FramePacerTest, DrawsAtTheRateAndNeverFasterThanTheLoopWakes) {
    EXPECT_EQ(framesInTenSeconds(60, SIXTIETH), 600);
    EXPECT_EQ(framesInTenSeconds(30, SIXTIETH), 300);
    EXPECT_NEAR(framesInTenSeconds(24, 1ms), 240, 1);
    EXPECT_EQ(framesInTenSeconds(120, SIXTIETH), 600);
}

TEST(FramePacerTest, NeverDrawsFasterThanTheDisplayRefreshesWhereItTellsItsRate) {
    const struct {
        double rate;
        double refresh;
        int frames;
    } cases[] = {{60, 0, 600}, {60, 30, 300}, {60, 50, 500}, {60, 144, 600}, {30, 60, 300}, {60, -1, 600}};
    // A refresh of 0 or less sets no limit; otherwise the lower of the two holds, so 60 at 50
    // draws 500 frames and rate() tells 50.
    for (const auto& [rate, refresh, frames] : cases) {
        FramePacer pacer;
        pacer.setRate(rate, refresh);
        const FramePacer::Moment start = steady_clock::now();
        int drawn = 0;
        for (int wake = 0; wake < 10'000; ++wake) {
            drawn += pacer.takeFrame(start + wake * 1ms);
        }
        EXPECT_NEAR(drawn, frames, 1) << rate << " at a refresh of " << refresh;
        EXPECT_EQ(pacer.rate(), frames / 10) << rate << " at a refresh of " << refresh;
    }
}

TEST(FramePacerTest, ALoopThatWakesAtTheRateDrawsAtEachWakeThoughTheGridLiesALittleLater) {
    FramePacer pacer;
    pacer.setRate(60);
    const FramePacer::Moment start = steady_clock::now();
    // The first frame came late in its turn; the turns after it wake a little before the frames' grid.
    ASSERT_TRUE(pacer.takeFrame(start + 3ms));
    int frames = 0;
    for (int turn = 1; turn <= 60; ++turn) {
        frames += pacer.takeFrame(start + turn * SIXTIETH);
    }
    EXPECT_EQ(frames, 60);
    // The next frame's place is 19.7 ms after the last turn, 3 ms plus one period, so 8 ms is too
    // soon.
    EXPECT_FALSE(pacer.takeFrame(start + 60 * SIXTIETH + 8ms));
}

TEST(FramePacerTest, AfterAPauseDrawsOnceAndKeepsItsPace) {
    FramePacer pacer;
    pacer.setRate(50);
    const FramePacer::Moment start = steady_clock::now();
    ASSERT_TRUE(pacer.takeFrame(start));
    const FramePacer::Moment late = start + 1s;
    // The second spans fifty periods, but a single frame makes up for them.
    EXPECT_TRUE(pacer.takeFrame(late));
    EXPECT_FALSE(pacer.takeFrame(late + 14ms));
    EXPECT_TRUE(pacer.takeFrame(late + 16ms));
    // Taken early, the frame keeps the grid.
    EXPECT_EQ(pacer.nextFrame(), late + 35ms);
}

} // namespace
} // namespace skyrowan
