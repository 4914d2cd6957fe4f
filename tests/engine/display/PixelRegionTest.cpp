#include "engine/display/PixelRegion.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

struct Case {
    const char* name;
    std::vector<PixelRect> added;
    std::vector<PixelRect> parts;
};

TEST(PixelRegionTest, JoinsWhatOverlapsOrLiesCloseAndKeepsWhatLiesApart) {
    const Case cases[] = {
        {"empty rectangles add nothing", {{5, 5, 0, 10}, {5, 5, 10, -1}}, {}},
        {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {{0, 0, 100, 100}}},
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"side by side", {{0, 0, 100, 100}, {100, 0, 100, 100}}, {{0, 0, 200, 100}}},
        {"far apart", {{0, 0, 20, 20}, {400, 400, 20, 20}}, {{0, 0, 20, 20}, {400, 400, 20, 20}}},
        {"a join that reaches a third",
         {{0, 0, 10, 10}, {200, 0, 10, 10}, {100, 0, 10, 100}, {0, 0, 210, 5}},
         {{0, 0, 210, 100}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PixelRegion region;
        for (const PixelRect& rect : each.added) {
            region.add(rect);
        }
        EXPECT_EQ(region.parts(), each.parts);
    }
}

TEST(PixelRegionTest, TooManyPartsAreJoinedWhereThatCostsLeast) {
    PixelRegion region;
    for (int i = 0; i < 12; ++i) {
        region.add({i * 200, i % 2 * 200, 10, 10});
    }
    EXPECT_LE(region.parts().size(), PixelRegion::MOST_PARTS);
    EXPECT_EQ(region.bounds(), (PixelRect{0, 0, 2210, 210}));
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(region.contains({i * 200, i % 2 * 200, 10, 10})) << i;
    }
    for (std::size_t i = 0; i < region.parts().size(); ++i) {
        for (std::size_t j = i + 1; j < region.parts().size(); ++j) {
            EXPECT_TRUE(isEmpty(intersection(region.parts()[i], region.parts()[j]))) << i << " " << j;
        }
    }
}

TEST(PixelRegionTest, ClippingKeepsOnlyWhatLiesWithin) {
    PixelRegion region;
    region.add({-50, -50, 100, 100});
    region.add({500, 500, 10, 10});
    region.add({90, 90, 20, 20});
    region.clipTo({0, 0, 100, 100});
    EXPECT_EQ(region.parts(), (std::vector<PixelRect>{{0, 0, 50, 50}, {90, 90, 10, 10}}));
    EXPECT_FALSE(region.contains({40, 40, 20, 20}));
    EXPECT_TRUE(region.contains({0, 0, 50, 50}));
}

} // namespace
} // namespace skyrowan
