#include "game/board/SpecialRootGenerator.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>

namespace skyrowan {
namespace {

using Placement = SpecialRootGenerator::Placement;

/// Glass on a board of three, from rows written top row first: "s" special glass, "g" plain glass, "." none.
struct Glasses {
    explicit Glasses(std::vector<std::string> rows) {
        for (const GridPoint cell : grid.points()) {
            const char kind = rows[static_cast<std::size_t>(2 - cell.y)][static_cast<std::size_t>(cell.x)];
            if (kind != '.') {
                const auto type = kind == 's' ? ChipKinds::SPECIAL_GLASS : ChipKinds::GLASS;
                grid.set(cell, &held.emplace_back(Chip{.position = cell, .type = std::string(type)}));
            }
        }
    }

    Grid<Chip*> grid{3};
    std::deque<Chip> held;
};

TEST(SpecialRootGeneratorTest, ObjectsGoOnlyOnFreeSpecialGlass) {
    const Glasses glasses({"ssg", //
                           "ss.", //
                           "sss"});
    const auto generator = make<SpecialRootGenerator>();
    BooleanCellsMatrix matrix = generator->getCellsMatrix(glasses.grid);
    EXPECT_TRUE(matrix.getCell(0, 0));
    EXPECT_FALSE(matrix.getCell(2, 2)) << "plain glass";
    EXPECT_FALSE(matrix.getCell(2, 1)) << "no glass";
    // An object of the map takes the bottom row's first two cells.
    generator->clearUsed(matrix, {{"a", {{0, 0}, {1, 0}}}});
    EXPECT_FALSE(matrix.getCell(1, 0));
    // Two squares of four cannot fit; one fits on the upper two rows, and pairs fill what is left.
    EXPECT_FALSE(generator->getAnyPositions(matrix, 4, 2));
    EXPECT_EQ(generator->getAnyPositions(matrix, 4, 1), (std::vector<Placement>{{{0, 1}, {1, 1}, {0, 2}, {1, 2}}}));
    const auto pairs = generator->getAnyPositions(matrix, 2, 2);
    ASSERT_TRUE(pairs);
    for (const Placement& pair : *pairs) {
        for (const GridPoint cell : pair) {
            EXPECT_TRUE(matrix.getCell(cell.x, cell.y)) << cell.x << "," << cell.y;
        }
    }
    EXPECT_TRUE(SpecialRootGenerator::shapesOf(3).empty());
    generator->destroy();
}

} // namespace
} // namespace skyrowan
