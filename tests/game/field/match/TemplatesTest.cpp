/*
 * Compares the cells that blasts hit, as lists cut to the nine by nine field, with the raw offsets
 * they are described by. Blast lists leave out the chip's own cell, while offsets keep it as {0,
 * 0}.
 */
#include "game/field/match/GameChipTemplates.h"
#include "game/field/model/ChipTypes.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

using Cells = GameChipTemplates::Cells;
using Templates = GameChipTemplates;

TEST(GameChipTemplates, BlastsAreOrderedAndCutToTheField) {
    EXPECT_EQ(Templates::booster4x_H_Template({4, 4}, 3), (Cells{{5, 4}, {3, 4}, {6, 4}, {2, 4}}));
    // A size of 3 reaches two cells each way; from y = 1 the second cell down would be y = -1 and
    // is dropped.
    EXPECT_EQ(Templates::booster4x_V_Template({0, 1}, 3), (Cells{{0, 2}, {0, 0}, {0, 3}}));
    EXPECT_EQ(Templates::boosterTTemplate({1, 1}, 3), (Cells{{0, 0}, {0, 2}, {2, 0}, {2, 2}, {3, 3}}));
    EXPECT_EQ(Templates::boosterLTemplate({0, 0}), (Cells{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(Templates::boosterLBigTemplate({0, 0}).size(), 8u);
    EXPECT_EQ(Templates::booster5xAnd5xTemplate({8, 0}).size(), 80u);

    const Cells rows = Templates::booster4xAndL_H_Template({4, 8});
    // The row above y = 8 is off the field, which leaves two rows of nine without column 4: 2 × 8
    // = 16.
    EXPECT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows.front(), (GridPoint{5, 7}));
    EXPECT_EQ(std::ranges::count(rows, 4, &GridPoint::x), 0);
}

TEST(GameChipTemplates, OffsetsHoldTheirCentre) {
    EXPECT_EQ(GameChipTemplatesMatrix::getTemplateMatrixByType(ChipTypes::COMB_4X_LIMITED_VERTICAL),
              (Cells{{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(GameChipTemplatesMatrix::getTemplateMatrixByType(ChipTypes::DIAGONAL_LIMITED)->size(), 9u);
    EXPECT_FALSE(GameChipTemplatesMatrix::getTemplateMatrixByType(ChipTypes::WRAPPED));
}

} // namespace
} // namespace skyrowan
