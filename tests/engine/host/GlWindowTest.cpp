/*
 * Checks the size that a resized window is given to keep its shape.
 */
#include "engine/host/sdl/GlWindow.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

TEST(GlWindowTest, AResizedWindowKeepsTheShapeAlongTheSideThatChangedMore) {
    struct Case {
        PixelRect requested;
        PixelRect held;
    };
    const PixelRect previous{0, 0, 540, 960};
    const Case cases[] = {
        {{0, 0, 720, 970}, {0, 0, 720, 1280}}, // wider
        {{0, 0, 545, 480}, {0, 0, 270, 480}},  // lower
        {{0, 0, 540, 960}, {0, 0, 540, 960}},  // as it was
    };
    // Width grew by 180 against 10, so 720 * 16 / 9 = 1280; height fell by 480 against 5, so 480 *
    // 9 / 16 = 270.
    for (const Case& resize : cases) {
        EXPECT_EQ(GlWindow::shaped(previous, resize.requested, {0, 0, 9, 16}), resize.held) << resize.requested.width;
    }
}

} // namespace
} // namespace skyrowan
