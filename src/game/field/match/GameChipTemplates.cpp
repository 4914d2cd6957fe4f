/*
 * Works out which cells a blast hits, and whether a shape that earns a special chip fits around an
 * anchor. Blast areas start as offsets from a centre, which `around` shifts onto the field,
 * dropping the centre and whatever lies outside. Shapes are lists of variants that `firstFit`
 * tries against a grid of colours, such as the one `getCrossingMatrix` fills. Nothing here keeps
 * state, so the results depend on the arguments alone.
 */
#include "game/field/match/GameChipTemplates.h"

#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"

#include <algorithm>
#include <cstdlib>

namespace skyrowan {

namespace {

using Cells = GameChipTemplates::Cells;
using Shape = GameChipTemplates::Shape;
using Variants = std::initializer_list<std::initializer_list<GridPoint>>;

// The length counts the centre, so this beam reaches two cells each way.
constexpr int LIMITED_BEAM = 3;

bool inRow(GridPoint offset) {
    return offset.y == 0;
}

bool inColumn(GridPoint offset) {
    return offset.x == 0;
}

// Holds for the centre too, as 0 equals 0; `around` takes the centre out where it is not wanted.
bool onDiagonal(GridPoint offset) {
    return std::abs(offset.x) == std::abs(offset.y);
}

bool anywhere(GridPoint) {
    return true;
}

/// The chosen offsets of a square, column by column.
Cells offsetsWithin(int beam, bool (*isChosen)(GridPoint)) {
    Cells offsets;
    // A beam of 3 runs from -2 to 2 on both axes, which makes 25 offsets for `anywhere` and 5 for
    // `inRow`. A beam of 1 leaves only the centre.
    for (int x = 1 - beam; x < beam; ++x) {
        for (int y = 1 - beam; y < beam; ++y) {
            if (isChosen({x, y})) {
                offsets.push_back({x, y});
            }
        }
    }
    return offsets;
}

// Keeps the order of the offsets, so the order in which a caller lists them is the order of the
// cells it gets.
Cells around(GridPoint center, const Cells& offsets, int fieldSize) {
    Cells cells;
    for (const GridPoint offset : offsets) {
        const GridPoint cell = center + offset;
        if (cell != center && cell.x >= 0 && cell.x < fieldSize && cell.y >= 0 && cell.y < fieldSize) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Steps outwards on both sides at once. From (1, 4) with step (1, 0), beam 3 and a field of 9 it
// gives (2, 4), (0, 4), (3, 4); the fourth cell, (-1, 4), lies outside and is dropped.
Cells beamFrom(GridPoint center, GridPoint step, int beam, int fieldSize) {
    Cells offsets;
    for (int distance = 1; distance < beam; ++distance) {
        offsets.push_back({step.x * distance, step.y * distance});
        offsets.push_back({-step.x * distance, -step.y * distance});
    }
    return around(center, offsets, fieldSize);
}

Cells threeBeams(GridPoint center, GridPoint step, int fieldSize) {
    // Swapping the parts of the step turns it to the other axis: (1, 0) becomes (0, 1), so the
    // beams along a row start one above another.
    const GridPoint across{step.y, step.x};
    Cells cells;
    for (const GridPoint start : {center - across, center, center + across}) {
        // Each beam leaves out its own start, which is why the line through the three starts is
        // missing from the result. A start beyond the edge adds nothing, since its whole beam lies
        // outside.
        std::ranges::copy(beamFrom(start, step, GameChipTemplates::SIZE, fieldSize), std::back_inserter(cells));
    }
    return cells;
}

// The first variant that fits wins, so the order of the lists matters. The anchor's own colour is
// not looked at: the caller answers for it.
Shape firstFit(const Grid<int>& colors, GridPoint anchor, int color, Variants variants) {
    const auto fits = [&](GridPoint offset) {
        // The bounds are tested first, since an anchor near the edge has offsets that leave the
        // grid.
        return colors.contains(anchor + offset) && colors[anchor + offset] == color;
    };
    for (const auto& offsets : variants) {
        if (std::ranges::all_of(offsets, fits)) {
            // The offsets that fit are known to be inside, so here `around` only shifts them to
            // the anchor.
            return around(anchor, offsets, colors.size());
        }
    }
    return std::nullopt;
}

} // namespace

Cells GameChipTemplates::booster4x_H_Template(GridPoint center, int templateSize, int matrixSize) {
    return beamFrom(center, {1, 0}, templateSize, matrixSize);
}

Cells GameChipTemplates::booster4x_V_Template(GridPoint center, int templateSize, int matrixSize) {
    return beamFrom(center, {0, 1}, templateSize, matrixSize);
}

Cells GameChipTemplates::boosterTTemplate(GridPoint center, int templateSize, int matrixSize) {
    return around(center, offsetsWithin(templateSize, onDiagonal), matrixSize);
}

Cells GameChipTemplates::boosterLTemplate(GridPoint center, int matrixSize) {
    // A beam of 2 is a square of 3 by 3: 8 cells in mid-field, and 3 when the centre is in a
    // corner.
    return around(center, offsetsWithin(2, anywhere), matrixSize);
}

Cells GameChipTemplates::boosterLBigTemplate(GridPoint center, int matrixSize) {
    return around(center, offsetsWithin(3, anywhere), matrixSize);
}

Cells GameChipTemplates::booster4xAndL_H_Template(GridPoint center, int matrixSize) {
    return threeBeams(center, {1, 0}, matrixSize);
}

Cells GameChipTemplates::booster4xAndL_V_Template(GridPoint center, int matrixSize) {
    return threeBeams(center, {0, 1}, matrixSize);
}

Cells GameChipTemplates::booster5xTemplate(GridPoint center, int color, const Grid<int>& colors) {
    Cells cells = booster5xAnd5xTemplate(center, colors.size());
    // The centre is already gone from the list, so it is not returned even when it has the colour.
    std::erase_if(cells, [&](GridPoint cell) { return colors[cell] != color; });
    return cells;
}

Cells GameChipTemplates::booster5xAnd5xTemplate(GridPoint center, int matrixSize) {
    // A beam as long as the field reaches its far side from any cell: with size 9 and the centre
    // at (0, 0) it gets to 8, and the result is the other 80 cells.
    return around(center, offsetsWithin(matrixSize, anywhere), matrixSize);
}

Grid<int> GameChipTemplates::getCrossingMatrix(const std::vector<std::vector<Ref<BallMobile>>>& runs, int size) {
    Grid<int> colors(size);
    for (const auto& run : runs) {
        for (const BallMobile* ball : run) {
            // A ball whose type does not colour leaves its cell at 0, so it cannot complete a
            // shape of a colour. A ball in two crossing runs is written twice, with the same
            // value.
            if (ChipTypes::isBallColoringByType(ball->type())) {
                colors.set(ball->position(), ball->colorId());
            }
        }
    }
    return colors;
}

// clang-format off
Shape GameChipTemplates::getCreation5xTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{2, 0}, {1, 0}, {-1, 0}, {-2, 0}},
        {{0, 2}, {0, 1}, {0, -1}, {0, -2}},
    });
}

// The plus comes last, so a crossing with one longer arm counts as a T. With arms of 1, 1 and 2
// and a further single cell opposite the long one, the first T that fits is returned and that
// further cell is not in it.
Shape GameChipTemplates::getCreationTTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{1, 0}, {-1, 0}, {0, 1}, {0, 2}},
        {{1, 0}, {-1, 0}, {0, -1}, {0, -2}},
        {{0, 1}, {0, -1}, {1, 0}, {2, 0}},
        {{0, 1}, {0, -1}, {-1, 0}, {-2, 0}},
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}},
    });
}

// One variant for each quarter that the two arms can enclose, each arm two cells long from the
// corner.
Shape GameChipTemplates::getCreationLTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{1, 0}, {2, 0}, {0, 1}, {0, 2}},
        {{-1, 0}, {-2, 0}, {0, -1}, {0, -2}},
        {{0, 1}, {0, 2}, {-1, 0}, {-2, 0}},
        {{0, -1}, {0, -2}, {1, 0}, {2, 0}},
    });
}

// In a run of four at x 2 to 5, the first variant fits an anchor at 4 and the second one at 3; the
// end cells 2 and 5 fit neither.
Shape GameChipTemplates::getCreation4xHTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{1, 0}, {-1, 0}, {-2, 0}},
        {{2, 0}, {1, 0}, {-1, 0}},
    });
}

Shape GameChipTemplates::getCreation4xVTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color) {
    return firstFit(colors, anchor, color, {
        {{0, 1}, {0, -1}, {0, -2}},
        {{0, 2}, {0, 1}, {0, -1}},
    });
}
// clang-format on

std::optional<Cells> GameChipTemplatesMatrix::getTemplateMatrixByType(std::string_view type) {
    static constexpr struct {
        std::string_view type;
        int beam;
        bool (*isHit)(GridPoint);
    } AREAS[] = {
        {ChipTypes::DESTROY_ITEM, 1, anywhere},
        {ChipTypes::COMB_4X_LIMITED_HORIZONTAL, LIMITED_BEAM, inRow},
        {ChipTypes::COMB_4X_LIMITED_VERTICAL, LIMITED_BEAM, inColumn},
        {ChipTypes::DIAGONAL_LIMITED, LIMITED_BEAM, onDiagonal},
        {ChipTypes::WRAPPED_LIMITED, 2, anywhere},
        {ChipTypes::COMB_4X_HORIZONTAL, GameChipTemplates::SIZE, inRow},
        {ChipTypes::LINE_DESTROYER_HORIZONTAL, GameChipTemplates::SIZE, inRow},
        {ChipTypes::COMB_4X_VERTICAL, GameChipTemplates::SIZE, inColumn},
        {ChipTypes::LINE_DESTROYER_VERTICAL, GameChipTemplates::SIZE, inColumn},
    };
    for (const auto& area : AREAS) {
        if (area.type == type) {
            // The full length of 9 gives 17 offsets, from -8 to 8, so that the area spans the
            // field wherever the chip is placed; the caller must cut it to the field.
            return offsetsWithin(area.beam, area.isHit);
        }
    }
    return std::nullopt;
}

} // namespace skyrowan
