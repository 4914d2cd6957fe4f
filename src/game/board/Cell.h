#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstdint>

namespace skyrowan {

/// What a cell of the board is, apart from its tile: the record that the cell's view holds and answers from.
struct Cell {
    GridPoint position;
    /// The map made it a hole.
    bool empty = false;
    /// That hole stops falling chips.
    bool blocking = false;
    /// A falling chip has reserved it.
    bool waitingBall = false;
    /// A spawn point stands above it.
    bool isCreationCell = false;
    /// A spawn point inside the board stands on it.
    bool isCustomCreation = false;
    /// The last walk of the question whether a chip can still reach it that came by, so that a loop of portals is
    /// walked only once.
    std::uint64_t lastWalk = 0;
};

} // namespace skyrowan
