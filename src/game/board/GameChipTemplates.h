#pragma once

#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <vector>

namespace skyrowan {

/// The shapes of the lines that earn special chips; the cells that blasts hit are the board's `Blasts`.
class GameChipTemplates {
public:
    using Cells = std::vector<GridPoint>;
    /// The cells beside the anchor; none when the shape does not fit.
    using Shape = std::optional<Cells>;

    static constexpr int SIZE = 9;

    GameChipTemplates() = delete;

    /// The anchor is the middle of five, the joint of a T or a plus, the corner of an L, or an inner one of four.
    static Shape getCreation5xTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreationTTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreationLTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreation4xHTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
    static Shape getCreation4xVTemplatePoints(const Grid<int>& colors, GridPoint anchor, int color);
};

} // namespace skyrowan
