#pragma once

#include "engine/core/Object.h"
#include "game/board/BooleanCellsMatrix.h"
#include "game/records/levelfiles/Grid.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

struct Chip;

/// Finds places on free special glass for the hidden objects that a level's map leaves out, read on the glasses'
/// records; the hidden objects' controller places their views where it is told.
class SpecialRootGenerator : public Object {
public:
    using Placement = std::vector<GridPoint>;
    using Shape = std::vector<GridPoint>;
    /// How many anchors the fuller search may try before it gives up.
    static constexpr int SEARCH_BOUND = 200000;

    /// The horizontal and the vertical shape of that many cells; none for a size without a shape.
    static std::vector<Shape> shapesOf(int size);
    static bool isSupportedSize(int size) { return size == 2 || size == 4 || size == 6; }

    /// True where the glass on the cell is special.
    BooleanCellsMatrix getCellsMatrix(const Grid<Chip*>& glasses) const;
    /// Frees no cell: marks every cell of the map's objects as taken.
    void clearUsed(BooleanCellsMatrix& matrix, const std::map<std::string, std::vector<GridPoint>>& parts) const;
    /// The first solution of the depth-first search, last placed first; none when there is none.
    std::optional<std::vector<Placement>> getRandomPositions(const BooleanCellsMatrix& matrix, int size,
                                                             int count) const;
    /// The same search over every free cell, within the bound; for when the first finds nothing.
    std::optional<std::vector<Placement>> getAnyPositions(const BooleanCellsMatrix& matrix, int size, int count) const;
    /// Moves each placement to a random place that fits, away from its old cells.
    void shuffle(BooleanCellsMatrix& matrix, std::vector<Placement>& placements, int size) const;
    void destroy() {}

private:
    bool search(const BooleanCellsMatrix& matrix, const std::vector<Shape>& shapes, int count, bool lowestOnly,
                int& budget, std::vector<Placement>& found) const;
};

} // namespace skyrowan
