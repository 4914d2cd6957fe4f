#pragma once

#include "game/records/levelfiles/Grid.h"

#include <functional>

namespace skyrowan {

/// Reckons a swap a few moves deep on the colours of the field alone, as a strong player does: the lines that it
/// clears, the cascades that follow as the columns close up, and the best swap that the field then offers. Chips
/// that come from above are unknown, so nothing is counted for them.
class Lookahead {
public:
    /// What a cleared cell is worth to the goals, for the cell where it lay.
    using CellWorth = std::function<double(GridPoint)>;

    /// `colors` holds 0 where no chip can be swapped or matched; `isFixed` cells never fall.
    Lookahead(Grid<int> colors, Grid<bool> isFixed, CellWorth cellWorth);

    /// The worth of the cascades after the swap, and a share of the best swap that then remains.
    double worthAfter(GridPoint from, GridPoint to) const;

private:
    /// The cells of every line of three or more, each once.
    static std::vector<GridPoint> linesIn(const Grid<int>& colors);
    void collapse(Grid<int>& colors, const std::vector<GridPoint>& cleared) const;
    double clearedWorth(const std::vector<GridPoint>& cleared) const;
    /// The most that one swap of `colors` clears, cascades left out.
    double bestSwapWorth(Grid<int>& colors) const;

    Grid<int> _colors;
    Grid<bool> _isFixed;
    CellWorth _cellWorth;
};

} // namespace skyrowan
