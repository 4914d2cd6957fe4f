#include "engine/host/FramePacer.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

using namespace std::chrono;

/// Frames drawn in one second by a loop that wakes every `wake` and always has something new to draw.
int framesInASecond(double rate, nanoseconds wake) {
    FramePacer pacer;
    pacer.setRate(rate);
    const FramePacer::Moment start = steady_clock::now();
    int frames = 0;
    for (std::int64_t wakes = 0; wakes < 1s / wake; ++wakes) {
        frames += pacer.takeFrame(start + wakes * wake);
    }
    return frames;
}

TEST(FramePacerTest, DrawsAtTheRateAndNeverFasterThanTheLoopWakes) {
    const auto sixtieth = nanoseconds(1s) / 60;
    EXPECT_EQ(framesInASecond(60, sixtieth), 60);
    EXPECT_EQ(framesInASecond(30, sixtieth), 30);
    EXPECT_EQ(framesInASecond(24, 1ms), 24);
    EXPECT_EQ(framesInASecond(120, sixtieth), 60);
}

TEST(FramePacerTest, AfterAPauseDrawsOnceAndKeepsItsPace) {
    FramePacer pacer;
    pacer.setRate(50);
    const FramePacer::Moment start = steady_clock::now();
    ASSERT_TRUE(pacer.takeFrame(start));
    const FramePacer::Moment late = start + 1s;
    EXPECT_TRUE(pacer.takeFrame(late));
    EXPECT_FALSE(pacer.takeFrame(late + 19ms));
    EXPECT_TRUE(pacer.takeFrame(late + 20ms));
    EXPECT_EQ(pacer.nextFrame(), late + 40ms);
}

} // namespace
} // namespace skyrowan
