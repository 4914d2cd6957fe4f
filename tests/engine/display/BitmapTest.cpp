/*
 * Checks Bitmap::halved() against a slow and plain reference. Bitmaps of seeded noise are halved,
 * and each texel of the result is compared with a mean worked out directly from the source.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace skyrowan {
namespace {

// The same seed gives the same bytes on each run, so a failure can be repeated.
Bitmap noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    Bitmap bitmap{width, height, {}};
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    std::ranges::generate(bitmap.pixels, [&] { return static_cast<std::uint8_t>(random() & 0xff); });
    return bitmap;
}

/// Each texel the rounded mean of the two by two that it covers, a side of one texel taken twice.
std::uint32_t meanAt(const Bitmap& bitmap, int x, int y) {
    // The clamp matters for a side of 1: both columns become 0 and count twice. With a width of 5
    // the half is 2 wide, so x ends at 1, right at 3, and column 4 is left out.
    const int left = std::min(2 * x, bitmap.width - 1);
    const int right = std::min(2 * x + 1, bitmap.width - 1);
    const int top = std::min(2 * y, bitmap.height - 1);
    const int bottom = std::min(2 * y + 1, bitmap.height - 1);
    std::uint32_t mean = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sum =
            (bitmap.argbAt(left, top) >> shift & 0xff) + (bitmap.argbAt(right, top) >> shift & 0xff) +
            (bitmap.argbAt(left, bottom) >> shift & 0xff) + (bitmap.argbAt(right, bottom) >> shift & 0xff);
        // Adding 2 before the division rounds halves up: a sum of 6 gives 2. The largest sum,
        // 1020, gives 255, so no channel spills into the next.
        mean |= (sum + 2) / 4 << shift;
    }
    return mean;
}

TEST(Bitmap, AHalvedLevelIsTheMeanOfEachTwoByTwoWhateverTheSides) {
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 6}, {7, 1}, {2, 2}, {5, 3}, {6, 9}, {33, 17}};
    for (const auto& [width, height] : sizes) {
        const Bitmap bitmap = noise(width, height, static_cast<unsigned>(width * 100 + height));
        const Bitmap half = bitmap.halved();
        ASSERT_EQ(half.width, std::max(width / 2, 1));
        ASSERT_EQ(half.height, std::max(height / 2, 1));
        ASSERT_EQ(half.pixels.size(), static_cast<std::size_t>(half.width) * half.height * 4);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                ASSERT_EQ(half.argbAt(x, y), meanAt(bitmap, x, y))
                    << width << " x " << height << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace skyrowan
