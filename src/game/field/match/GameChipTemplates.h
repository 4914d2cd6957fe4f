#pragma once

#include "engine/core/Ref.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

class BallMobile;

/// The field's patterns: the cells that blasts hit, and the shapes that earn special chips.
class GameChipTemplates {
public:
    using Cells = std::vector<GridPoint>;
    /// The cells beside the anchor; none when the shape does not fit.
    using Shape = std::optional<Cells>;

    static constexpr int SIZE = 9;

    GameChipTemplates() = delete;

    // Blast areas, cut to the field and without their centre. A beam reaches one cell less than its length.
    /// Outwards, the right or upper cell first.
    static Cells booster4x_H_Template(GridPoint center, int templateSize = SIZE, int matrixSize = SIZE);
    static Cells booster4x_V_Template(GridPoint center, int templateSize = SIZE, int matrixSize = SIZE);
    /// Both diagonals.
    static Cells boosterTTemplate(GridPoint center, int templateSize = SIZE, int matrixSize = SIZE);
    /// Squares of 3 and of 5.
    static Cells boosterLTemplate(GridPoint center, int matrixSize = SIZE);
    static Cells boosterLBigTemplate(GridPoint center, int matrixSize = SIZE);
    /// Three rows without the centre's column, and three columns without its row.
    static Cells booster4xAndL_H_Template(GridPoint center, int matrixSize = SIZE);
    static Cells booster4xAndL_V_Template(GridPoint center, int matrixSize = SIZE);
    static Cells booster5xTemplate(GridPoint center, int color, const Grid<int>& colors);
    static Cells booster5xAnd5xTemplate(GridPoint center, int matrixSize = SIZE);

    /// The colours of the runs' balls on their cells, and 0 elsewhere.
    static Grid<int> getCrossingMatrix(const std::vector<std::vector<Ref<BallMobile>>>& runs, int size = SIZE);
    /// The anchor is the middle of five, the joint of a T or a plus, the corner of an L, or an inner one of four.
    static Shape getCreation5xTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreationTTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreationLTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreation4xHTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreation4xVTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
};

/// Blast areas as offsets, for those who must know where a chip would hit before they place it.
class GameChipTemplatesMatrix {
public:
    GameChipTemplatesMatrix() = delete;

    /// With the centre, and not cut to the field; none for a type that has no such area.
    static std::optional<GameChipTemplates::Cells> getTemplateMatrixByType(std::string_view type);
};

} // namespace skyrowan
