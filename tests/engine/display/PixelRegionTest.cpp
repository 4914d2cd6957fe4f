/*
 * Checks how PixelRegion gathers changed rectangles into a short list of parts to paint.
 * Rectangles or turned quads go in, and the tests compare the parts that come out, their area and
 * the pixels they cover. Joining is a trade: fewer parts against pixels painted for nothing. Some
 * tests therefore ask for exact parts, and others only for full cover within a limit.
 */
#include "engine/display/PixelRegion.h"

#include "engine/display/KeptPainting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

// The parts are compared as a list, so their order counts as well as their sizes.
struct Case {
    const char* name;
    std::vector<PixelRect> added;
    std::vector<PixelRect> parts;
};

TEST(PixelRegionTest, JoinsWhereThatCostsLittleMoreThanPaintingEachAndKeepsApartWhatWouldCostMore) {
    // What decides is the area of the joined box against that of its pieces. Two squares
    // overlapping by half a side have 20000 pixels between them and a box of 22500, so they join;
    // the crossing bars have 8000 against 40000 and stay two. In the last case the outer squares
    // alone would need 9600 for 3200, but the middle piece fills the gap exactly.
    const Case cases[] = {
        {"empty rectangles add nothing", {{5, 5, 0, 10}, {5, 5, 10, -1}}, {}},
        {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {{0, 0, 100, 100}}},
        {"overlapping much", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"side by side", {{0, 0, 100, 100}, {100, 0, 100, 100}}, {{0, 0, 200, 100}}},
        {"far apart", {{0, 0, 20, 20}, {400, 400, 20, 20}}, {{0, 0, 20, 20}, {400, 400, 20, 20}}},
        {"close by", {{0, 0, 40, 20}, {0, 30, 40, 20}}, {{0, 0, 40, 50}}},
        {"crossing bars stay two", {{0, 90, 200, 20}, {90, 0, 20, 200}}, {{0, 90, 200, 20}, {90, 0, 20, 200}}},
        {"a join that makes a third cheap", {{0, 0, 40, 40}, {200, 0, 40, 40}, {40, 0, 160, 40}}, {{0, 0, 240, 40}}},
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

bool isCovered(const PixelRegion& region, int x, int y) {
    return std::ranges::any_of(region.parts(), [&](const PixelRect& part) {
        // Right and bottom edges are exclusive: a part at 0 with width 10 covers columns 0 to 9.
        return x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
    });
}

/// Whether the point lies inside the quad whose corners go round it.
bool isInside(const std::array<Point, 4>& corners, double x, double y) {
    int sides = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& from = corners[i];
        const Point& to = corners[(i + 1) % corners.size()];
        const double cross = (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
        // Each edge votes for the side on which the point lies. Only four equal votes mean inside,
        // whichever way round the corners go; a point on an edge gives a 0 and counts as outside.
        sides += cross > 0 ? 1 : cross < 0 ? -1 : 0;
    }
    return std::abs(sides) == 4;
}

// A turned quad is covered by bands that hold every pixel it touches and far fewer than its box.
TEST(PixelRegionTest, ATurnedQuadIsCoveredByBandsAcrossIt) {
    const double infinite = std::numeric_limits<double>::infinity();
    struct QuadCase {
        const char* name;
        std::array<Point, 4> corners;
        // The largest share of the bounding box that the parts may fill together. The diamond
        // covers half of its box, so 0.8 leaves room for the steps of the bands.
        double mostOfTheBox;
    };
    const QuadCase cases[] = {
        {"upright", {{{10, 10}, {110, 10}, {110, 110}, {10, 110}}}, 1},
        {"turned an eighth", {{{100, 0}, {200, 100}, {100, 200}, {0, 100}}}, 0.8},
        {"turned a little, where the bands join", {{{20, 0}, {200, 20}, {180, 200}, {0, 180}}}, 1},
        {"a corner at no number", {{{0, 0}, {100, 0}, {infinite, 100}, {0, 100}}}, 1},
    };
    for (const QuadCase& each : cases) {
        SCOPED_TRACE(each.name);
        PaintedCover cover;
        // The cover gets the corners in the order 0, 1, 3, 2, while addQuad takes them going
        // round.
        for (const Point& corner : {each.corners[0], each.corners[1], each.corners[3], each.corners[2]}) {
            cover.add(corner.x, corner.y);
        }
        // A corner at infinity has no finite box to measure, so that case brings bounds of its
        // own.
        const PixelRect bounds = std::isfinite(each.corners[2].x) ? cover.pixels() : PixelRect{-1, -1, 300, 102};
        PixelRegion region;
        region.addQuad(each.corners, bounds);
        std::int64_t area = 0;
        for (const PixelRect& part : region.parts()) {
            EXPECT_TRUE(contains(bounds, part));
            // Pixels shared by two parts are counted twice here, so overlapping bands use up the
            // allowance too.
            area += static_cast<std::int64_t>(part.width) * part.height;
        }
        EXPECT_LE(static_cast<double>(area), each.mostOfTheBox * bounds.width * bounds.height);
        for (int y = bounds.y; y < bounds.y + bounds.height; ++y) {
            for (int x = bounds.x; x < bounds.x + bounds.width; ++x) {
                // A pixel counts as touched when at least one of its four corners lies strictly
                // inside the quad.
                const bool touched = isInside(each.corners, x, y) || isInside(each.corners, x + 1, y) ||
                                     isInside(each.corners, x, y + 1) || isInside(each.corners, x + 1, y + 1);
                if (touched && !isCovered(region, x, y)) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << " is not covered";
                    // Ends at the first gap, which would otherwise be reported pixel by pixel.
                    return;
                }
            }
        }
    }
}

// A screen's petals, a marker's ring and a few pulsing buttons change apart from each other: each is painted again on
// its own, and none takes in what lies between them.
TEST(PixelRegionTest, ADozenChangesFarApartStayApart) {
    // Four columns and three rows, 150 apart: change 5 lies at 150, 150. Joining two neighbours in
    // a row would paint 190 by 40, or 7600 pixels, in place of 3200.
    const auto change = [](int i) { return PixelRect{i % 4 * 150, i / 4 * 150, 40, 40}; };
    PixelRegion region;
    for (int i = 0; i < 12; ++i) {
        region.add(change(i));
    }
    ASSERT_EQ(region.parts().size(), 12U);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(region.parts()[i], change(i));
    }
}

TEST(PixelRegionTest, TooManyPartsAreJoinedWhereThatCostsLeast) {
    PixelRegion region;
    for (int i = 0; i < 24; ++i) {
        // The spots zigzag between two rows. The last, number 23, lies at 4600, 200, which gives
        // the bounds of 4610 by 210 below.
        region.add({i * 200, i % 2 * 200, 10, 10});
    }
    EXPECT_LE(region.parts().size(), PixelRegion::MOST_PARTS);
    EXPECT_EQ(region.bounds(), (PixelRect{0, 0, 4610, 210}));
    for (int i = 0; i < 24; ++i) {
        EXPECT_TRUE(region.contains({i * 200, i % 2 * 200, 10, 10})) << i;
    }
    // Parts may overlap in general, as the crossing bars do, but the boxes left after these forced
    // joins must not.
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
    // The first square is cut to its quarter within the clip, the second lies wholly outside and
    // leaves no empty part behind, and the third keeps 10 by 10.
    region.clipTo({0, 0, 100, 100});
    EXPECT_EQ(region.parts(), (std::vector<PixelRect>{{0, 0, 50, 50}, {90, 90, 10, 10}}));
    // Reaches to 60 while the part ends at 50: being covered in part is not enough.
    EXPECT_FALSE(region.contains({40, 40, 20, 20}));
    EXPECT_TRUE(region.contains({0, 0, 50, 50}));
}

} // namespace
} // namespace skyrowan
