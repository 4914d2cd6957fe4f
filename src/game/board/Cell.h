#pragma once

#include "game/records/levelfiles/Grid.h"

#include <cstdint>
#include <optional>

namespace skyrowan {

/// What a cell of the board is, apart from its tile: the record that the cell's view holds and answers from.
struct Cell {
    /// One end of a portal standing on the cell.
    struct PortalEnd {
        /// The cell of the portal's other end.
        GridPoint other;
        /// The portal is drawn: a chip that comes out of it sounds, and crawlers walk through it. Those that bridge
        /// gaps are not.
        bool drawn = true;
    };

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
    /// It is part of a conveyor, which obstacles that take a ball leave alone.
    bool onConveyor = false;
    /// Drop items leave the board here.
    bool dropExit = false;
    /// A portal's entrance, by which chips leave the cell for its exit's cell.
    std::optional<PortalEnd> teleportIn;
    /// A portal's exit, by which chips come into the cell from its entrance's cell.
    std::optional<PortalEnd> teleportOut;
    /// The chip that falls into the cell took it in the grid as it set off, and holds it until it lands; the claim
    /// lapses as soon as no chip stands on the cell.
    bool claimed = false;
    /// The id of the chip that is passing through the cell, or that was just spawned for it; 0 for none.
    std::uint64_t tempChip = 0;
    /// The last walk of the question whether a chip can still reach it that came by, so that a loop of portals is
    /// walked only once.
    mutable std::uint64_t lastWalk = 0;
};

} // namespace skyrowan
