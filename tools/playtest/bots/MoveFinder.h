#pragma once

#include "game/field/model/FieldGrids.h"

#include <vector>

namespace skyrowan {

/// A swap that looks as if it would count.
struct Move {
    GridPoint from;
    GridPoint to;
    /// The cells of the lines that it makes; empty for a pairing of special chips.
    std::vector<GridPoint> matched;
};

/// Finds moves as a player does, from the chips that lie on the field and nothing else.
class MoveFinder {
public:
    static bool isSpecial(const BallMobile& ball);

    explicit MoveFinder(const FieldGrids& field);

    std::vector<Move> moves();

private:
    bool canSwap(GridPoint place) const;
    bool isPairing(GridPoint first, GridPoint second) const;
    std::vector<GridPoint> matchesAfterSwap(GridPoint first, GridPoint second);
    void addLine(GridPoint through, GridPoint direction, std::vector<GridPoint>& matched) const;

    /// What a cell's chip can do in a swap, told once from its type for all the swaps that the finder tries.
    enum Role : int { SWAPPABLE = 1, BOMB = 2, COLOURING = 4, LINE_MAKER = 8 };

    const FieldGrids& _field;
    /// 0 where nothing can match.
    Grid<int> _colors;
    /// The roles of each cell, 0 where there is no chip.
    Grid<int> _roles;
};

} // namespace skyrowan
