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

    const FieldGrids& _field;
    /// 0 where nothing can match.
    Grid<int> _colors;
};

} // namespace skyrowan
